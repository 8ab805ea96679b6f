/*
 * Lists and steps through the local video files beside an opened file. siblingFiles reads the
 * folder unsorted, keeps the entries that UtilRepository accepts as video, and orders them with
 * naturalLess on their file names. skipTarget then picks an index in that list, and playablePath
 * turns a given path into an absolute path to a readable file.
 */
#include "playerfiles.h"

#include "l10n/utilrepository.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// Case-insensitive, with runs of digits compared by their value ("9" before "10"), as file
// managers order names; it does not depend on the locale's collation data.
bool naturalLess(const QString &a, const QString &b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a.at(i).isDigit() && b.at(j).isDigit()) {
            qsizetype endA = i;
            qsizetype endB = j;
            while (endA < a.size() && a.at(endA).isDigit())
                ++endA;
            while (endB < b.size() && b.at(endB).isDigit())
                ++endB;
            QStringView runA = QStringView(a).mid(i, endA - i);
            QStringView runB = QStringView(b).mid(j, endB - j);
            // Leading zeros are stripped down to one digit, so "007" compares as "7" and "000" as
            // "0".
            while (runA.size() > 1 && runA.front() == QLatin1Char('0'))
                runA = runA.mid(1);
            while (runB.size() > 1 && runB.front() == QLatin1Char('0'))
                runB = runB.mid(1);
            // A shorter run of digits is the smaller number, so "9" sorts before "10"; runs of
            // equal length compare digit by digit.
            if (runA.size() != runB.size())
                return runA.size() < runB.size();
            if (const int order = runA.compare(runB); order != 0)
                return order < 0;
            i = endA;
            j = endB;
            continue;
        }
        const QChar x = a.at(i).toCaseFolded();
        const QChar y = b.at(j).toCaseFolded();
        if (x != y)
            return x < y;
        ++i;
        ++j;
    }
    // When one name is a prefix of the other, the one with fewer characters left sorts first.
    if ((a.size() - i) != (b.size() - j))
        return (a.size() - i) < (b.size() - j);
    // Names that are equal under these rules, such as "a01" and "a1", still get a fixed order from
    // the plain comparison ("a01" first).
    return a < b;
}

} // namespace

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
    std::sort(files.begin(), files.end(), [](const QString &a, const QString &b) {
        return naturalLess(QFileInfo(a).fileName(), QFileInfo(b).fileName());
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
    // An explicit index takes priority and is accepted only inside the list.
    if (index >= 0)
        return index < siblings.size() ? index : -1;
    // When current is not in the list, indexOf gives -1, so next goes to 0 and back gives -2,
    // which becomes -1.
    const int position = int(siblings.indexOf(current));
    const int target = position + (next ? 1 : -1);
    if (target < 0 || target >= siblings.size())
        return -1;
    return target;
}
