#include "playerfiles.h"

#include "l10n/utilrepository.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

QStringList PlayerFiles::siblingFiles(const QString &path)
{
    if (path.isEmpty())
        return {};
    const QDir folder = QFileInfo(path).absoluteDir();
    QStringList files;
    const QFileInfoList entries
            = folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo &entry : entries) {
        if (entry.isFile() && UtilRepository::isVideoFile(entry.fileName()))
            files.append(entry.absoluteFilePath());
    }
    QCollator collator;
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(files.begin(), files.end(), [&collator](const QString &a, const QString &b) {
        return collator.compare(QFileInfo(a).fileName(), QFileInfo(b).fileName()) < 0;
    });
    return files;
}

QString PlayerFiles::baseName(const QString &path)
{
    return QFileInfo(path).fileName();
}

QString PlayerFiles::playablePath(const QString &path)
{
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable())
        return {};
    return info.absoluteFilePath();
}

int PlayerFiles::skipTarget(const QStringList &siblings, const QString &current, bool next,
                            int index)
{
    if (siblings.size() < 2)
        return -1;
    if (index >= 0)
        return index < siblings.size() ? index : -1;
    const int position = int(siblings.indexOf(current));
    const int target = position + (next ? 1 : -1);
    if (target < 0 || target >= siblings.size())
        return -1;
    return target;
}
