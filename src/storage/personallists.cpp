/*
 * Edits comma-joined personal lists as text: each edit splits at ",", changes the entries and
 * joins them again. Resume entries are "id-share", matched by the text before the first "-". Their
 * share is read from after the last "-".
 */
#include "personallists.h"

#include <QStringList>
#include <algorithm>

namespace {

const QString separator = QStringLiteral(",");

qsizetype indexOfResume(const QStringList &entries, const QString &id)
{
    // Linear scan for the first match. "42-0.50" matches id "42", but an id containing "-" such as
    // "ab-c" never matches, because the key stops at the first dash.
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (PersonalLists::resumeMatchKey(entries.at(i)) == id)
            return i;
    }
    return -1;
}

} // namespace

QString PersonalLists::toggled(const QString &stored, const QString &id)
{
    QStringList entries = stored.split(separator);
    // Exact, first-match comparison, so only one duplicate is removed per call.
    const qsizetype index = entries.indexOf(id);
    if (index >= 0)
        entries.removeAt(index);
    else
        entries.append(id);
    return entries.join(separator);
}

QString PersonalLists::withWatched(const QString &stored, const QString &id)
{
    QStringList entries = stored.split(separator);
    // Unchanged text is returned as is. Otherwise withWatched("", "7") gives "7,", because ""
    // splits into one empty entry.
    if (entries.contains(id))
        return stored;
    entries.prepend(id);
    return entries.join(separator);
}

QString PersonalLists::withResume(const QString &stored, const QString &id, double share)
{
    QStringList entries = stored.split(separator);
    const qsizetype index = indexOfResume(entries, id);
    if (index >= 0)
        entries.removeAt(index);
    // For example withResume("", "42", 1.234) gives "42-1.00,".
    entries.prepend(id + QLatin1Char('-') + formatShare(share));
    return entries.join(separator);
}

QString PersonalLists::withoutResume(const QString &stored, const QString &id)
{
    QStringList entries = stored.split(separator);
    const qsizetype index = indexOfResume(entries, id);
    if (index < 0)
        return stored;
    entries.removeAt(index);
    return entries.join(separator);
}

QStringView PersonalLists::resumeMatchKey(QStringView entry)
{
    const qsizetype dash = entry.indexOf(QLatin1Char('-'));
    return dash < 0 ? entry : entry.left(dash);
}

double PersonalLists::resumeShare(QStringView entry)
{
    // "42-0.75" gives 0.75, while "42" or "42-x" gives 0.
    const qsizetype dash = entry.lastIndexOf(QLatin1Char('-'));
    if (dash < 0)
        return 0;
    bool ok = false;
    const double share = entry.mid(dash + 1).toDouble(&ok);
    return ok ? share : 0;
}

double PersonalLists::shareOf(const QString &stored, const QString &id)
{
    if (stored.isEmpty())
        return 0;
    const QStringList entries = stored.split(separator);
    const qsizetype index = indexOfResume(entries, id);
    return index < 0 ? 0 : resumeShare(entries.at(index));
}

QString PersonalLists::formatShare(double share)
{
    // Out-of-range shares are clamped first: -0.3 gives "0.00", and 0.456 gives "0.46".
    return QString::number(std::clamp(share, 0.0, 1.0), 'f', 2);
}
