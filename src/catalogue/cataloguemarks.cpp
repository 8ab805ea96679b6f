#include "cataloguemarks.h"

MarkSet::MarkSet(const QStringList &entries)
{
    m_entries.reserve(entries.size());
    for (const QString &entry : entries)
        if (!entry.isEmpty())
            m_entries.insert(entry.toUtf8());
}

void CatalogueMarks::setMovieResume(const QStringList &entries)
{
    movieResume.clear();
    for (const QString &entry : entries) {
        if (entry.isEmpty())
            continue;
        const QByteArray key = entry.section(QLatin1Char('-'), 0, 0).toUtf8();
        if (movieResume.contains(key))
            continue;
        bool ok = false;
        const double share = entry.section(QLatin1Char('-'), -1).toDouble(&ok);
        movieResume.insert(key, ok ? share : 0.0);
    }
}
