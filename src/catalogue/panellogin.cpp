/*
 * Reads a panel login answer into a clock offset and an optional account expiry, and fetches that
 * answer over HTTP. readPanelLoginAnswer does all the checking and rejects any answer that lacks
 * the server clock fields. panelLogin only adds the GET and turns a failed request into nothing.
 */
#include "panellogin.h"

#include "core/models/loosevalue.h"
#include "httpanswer.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

std::optional<PanelLogin> readPanelLoginAnswer(const QByteArray &body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject answer = document.object();
    const QJsonValue userInfo = answer.value(QLatin1String("user_info"));
    const QJsonValue serverInfo = answer.value(QLatin1String("server_info"));
    if (userInfo.isUndefined() || userInfo.isNull() || serverInfo.isUndefined()
        || serverInfo.isNull() || !serverInfo.isObject())
        return std::nullopt;

    const QJsonObject server = serverInfo.toObject();
    const QJsonValue timeNow = server.value(QLatin1String("time_now"));
    if (!timeNow.isString())
        return std::nullopt;
    // A clock text that cannot be parsed, or a field out of range such as month 13, gives an
    // invalid date, and the login is rejected.
    const QDateTime panelClock
            = QDateTime::fromString(timeNow.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!panelClock.isValid())
        return std::nullopt;

    // "timestamp_now" may arrive as a number or a string; its text form is parsed either way, so
    // 100 and "100" give the same epoch.
    std::string scratch;
    const std::string_view stamp
            = LooseValue::fromJson(server.value(QLatin1String("timestamp_now"))).textForm(scratch);
    bool isNumber = false;
    const qint64 epoch = QByteArray(stamp.data(), qsizetype(stamp.size())).toLongLong(&isNumber);
    if (!isNumber)
        return std::nullopt;

    PanelLogin login;
    // For example, if the clock text read as local time gives 1000 and timestamp_now is 4600, the
    // offset is 3600.
    login.timeOffset = epoch - panelClock.toSecsSinceEpoch();
    // user_info only has to be present and non-null; when it is not an object, the login still
    // succeeds without an expiry.
    if (userInfo.isObject()) {
        const QJsonValue expiry = userInfo.toObject().value(QLatin1String("exp_date"));
        if (!expiry.isUndefined() && !expiry.isNull()) {
            const LooseValue value = LooseValue::fromJson(expiry);
            const std::string_view text = value.textForm(scratch);
            login.expiry = QString::fromUtf8(text.data(), qsizetype(text.size()));
        }
    }
    return login;
}

QCoro::Task<std::optional<PanelLogin>> panelLogin(QNetworkAccessManager &network, QString apiUrl,
                                                  std::chrono::milliseconds timeout)
{
    HttpAnswer answer = co_await httpGet(network, apiUrl, timeout);
    if (!answer.ok)
        co_return std::nullopt;
    co_return readPanelLoginAnswer(answer.body);
}
