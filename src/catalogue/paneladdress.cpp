/*
 * Derives a panel's base address, user name and password from the address of a playlist, and
 * builds the panel's API address from them. The address is first cleaned up: repeated slashes
 * collapse, and QUrl rebuilds it without user information, fragment or a default port. Credentials
 * are then taken from the query, from a "/playlist/u/p" path, or not at all, when the whole
 * address becomes the base.
 */
#include "paneladdress.h"

#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

namespace {
int defaultPort(const QString &scheme)
{
    if (scheme == QLatin1String("http"))
        return 80;
    if (scheme == QLatin1String("https"))
        return 443;
    return -1;
}

// The address rebuilt from scheme, host, port, path and query: user information and fragment
// are dropped, a scheme's own port is left out, an empty query too.
QString rebuilt(const QUrl &url)
{
    QUrl clean;
    clean.setScheme(url.scheme());
    clean.setHost(url.host());
    if (url.port() != -1 && url.port() != defaultPort(url.scheme()))
        clean.setPort(url.port());
    clean.setPath(url.path(QUrl::FullyEncoded), QUrl::TolerantMode);
    if (!url.query().isEmpty())
        clean.setQuery(url.query(QUrl::FullyEncoded), QUrl::TolerantMode);
    return clean.toString(QUrl::FullyEncoded);
}
} // namespace

QString encodedUrlPart(const QString &value)
{
    // With Qt's default exclusions only unreserved characters stay as they are: "a b@" becomes
    // "a%20b%40".
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString panelApiAddress(const QString &baseUrl, const QString &username, const QString &password)
{
    return baseUrl + QStringLiteral("/player_api.php?username=") + encodedUrlPart(username)
            + QStringLiteral("&password=") + encodedUrlPart(password);
}

PanelAddress derivePanelAddress(const QString &address)
{
    PanelAddress result;
    static const QRegularExpression repeatedSlashes(QStringLiteral("(?<=[^:])/+"));
    QString collapsed = address.trimmed();
    collapsed.replace(repeatedSlashes, QStringLiteral("/"));
    const QUrl parsed(collapsed, QUrl::TolerantMode);
    // An address QUrl cannot parse is used as collapsed text.
    const QString a = parsed.isValid() ? rebuilt(parsed) : collapsed;

    if (a.contains(QLatin1String("username=")) && a.contains(QLatin1String("password="))) {
        const QUrl url(a, QUrl::TolerantMode);
        QString base = url.scheme() + QStringLiteral("://") + url.host(QUrl::FullyEncoded);
        if (url.port() != -1 && url.port() != defaultPort(url.scheme()))
            base += QLatin1Char(':') + QString::number(url.port());
        const QString path = url.path(QUrl::FullyEncoded);
        const QStringList pieces = path.split(QLatin1Char('/'));
        if (pieces.size() > 2) {
            // The first segment is the one after the leading "/".
            const QString first = path.startsWith(QLatin1Char('/')) ? pieces.at(1) : pieces.at(0);
            base += QLatin1Char('/') + first + QLatin1Char('/');
        }
        const QUrlQuery query(url);
        QStringList seen;
        // `seen` records the exact spelling of each name, including names whose value is empty. So
        // "username=&username=bob" leaves the user name empty, while the username and password
        // tests ignore case.
        for (const auto &item : query.queryItems(QUrl::FullyDecoded)) {
            // Each parameter counts with its first value only.
            if (seen.contains(item.first))
                continue;
            seen.append(item.first);
            if (item.second.isEmpty())
                continue;
            const QString name = item.first.toLower();
            if (name == QLatin1String("username"))
                result.username = item.second;
            else if (name == QLatin1String("password"))
                result.password = item.second;
        }
        result.baseUrl = base;
    } else if (a.contains(QLatin1String("/playlist/"))) {
        const QStringList parts = a.split(QStringLiteral("/playlist/"));
        const QStringList credentials = parts.at(1).split(QLatin1Char('/'));
        if (credentials.size() < 2) {
            result.failed = true;
            return result;
        }
        result.baseUrl = parts.at(0);
        result.username = QUrl::fromPercentEncoding(credentials.at(0).toUtf8());
        result.password = QUrl::fromPercentEncoding(credentials.at(1).toUtf8());
    } else {
        // An address with no credentials becomes the base as it is, and the user name and password
        // stay empty.
        result.baseUrl = a;
    }
    result.apiUrl = panelApiAddress(result.baseUrl, result.username, result.password);
    return result;
}
