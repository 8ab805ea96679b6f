/*
 * Walks the ipconfig output line by line and remembers the latest Description value. At each
 * physical-address line it takes the address after the colon and turns its dashes into colons. It
 * returns the first address that has no virtual prefix and whose remembered description names no
 * virtual kind of adapter.
 */
#include "ipconfigparser.h"

#include "platform/deviceinfo.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

bool isVirtualDescription(const QString &description)
{
    // Substring tests on the lower-cased description, so a word such as "tap" also matches inside
    // longer words.
    static const char *const words[]
            = {"virtual", "vmware", "hyper-v", "wsl", "tap", "bluetooth", "loopback"};
    const QString lower = description.toLower();
    for (const char *word : words) {
        if (lower.contains(QLatin1String(word)))
            return true;
    }
    return false;
}

} // namespace

QString IpconfigParser::chooseAddress(const QString &output)
{
    // Handles both CRLF and LF line endings.
    static const QRegularExpression lineBreak(QStringLiteral("\r?\n"));
    QString description;
    const QStringList lines = output.split(lineBreak);
    for (const QString &rawLine : lines) {
        const QString line = rawLine.trimmed();
        const QString lower = line.toLower();
        if (lower.startsWith(QLatin1String("description"))) {
            // Keeps only the text between the first and second colon.
            const QStringList parts = line.split(QLatin1Char(':'));
            if (parts.size() >= 2)
                description = parts.at(1).trimmed();
        }
        if (!lower.startsWith(QLatin1String("physical address"))
            && !lower.startsWith(QLatin1String("physical addr.")))
            continue;
        const QStringList parts = line.split(QLatin1Char(':'));
        if (parts.size() < 2)
            continue;
        QString address = parts.at(1).trimmed();
        address.replace(QLatin1Char('-'), QLatin1Char(':'));
        if (DeviceInfo::hasVirtualPrefix(address) || isVirtualDescription(description))
            continue;
        if (!address.isEmpty())
            return address;
    }
    return QString();
}
