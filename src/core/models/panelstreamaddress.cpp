/*
 * Joins a panel base address with percent-encoded account and stream parts to make play addresses,
 * both for streams and for time-shifted archive playback.
 */
#include "panelstreamaddress.h"

#include <QUrl>

namespace {
QString encoded(const QString &value)
{
    // Escapes every byte outside the unreserved URL characters, e.g. "a@b" becomes "a%40b".
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}
} // namespace

QString PanelStreamAddress::stream(const QString &baseUrl, const QString &kind,
                                   const QString &username, const QString &password,
                                   const QString &id, const QString &extension)
{
    return baseUrl + QLatin1Char('/') + kind + QLatin1Char('/') + encoded(username)
            + QLatin1Char('/') + encoded(password) + QLatin1Char('/') + encoded(id)
            + QLatin1Char('.') + encoded(extension);
}

QString PanelStreamAddress::timeshift(const QString &baseUrl, const QString &username,
                                      const QString &password, const QString &streamId,
                                      const QDateTime &panelStart, int minutes)
{
    // Base address and kind go in unchanged. The start is formatted from the QDateTime as given,
    // with no time-zone conversion.
    return baseUrl + QStringLiteral("/streaming/timeshift.php?username=") + encoded(username)
            + QStringLiteral("&password=") + encoded(password) + QStringLiteral("&stream=")
            + encoded(streamId) + QStringLiteral("&start=")
            + panelStart.toString(QStringLiteral("yyyy-MM-dd:HH-mm")) + QStringLiteral("&duration=")
            + QString::number(minutes);
}
