#include "httpanswer.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>
#include <memory>

namespace {
bool isJsonType(const QByteArray &contentType)
{
    const QByteArray mime = contentType.split(';').first().trimmed().toLower();
    return mime == "application/json" || mime == "text/json" || mime.endsWith("+json");
}
} // namespace

QCoro::Task<HttpAnswer> httpGet(QNetworkAccessManager &network, QString address,
                                std::chrono::milliseconds timeout)
{
    HttpAnswer answer;
    const QUrl url(address, QUrl::TolerantMode);
    if (!url.isValid() || url.scheme().isEmpty())
        co_return answer;
    QNetworkRequest request(url);
    request.setTransferTimeout(int(timeout.count()));
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> reply(
            network.get(request), [](QNetworkReply *r) { r->deleteLater(); });
    co_await reply.get();
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || answer.status < 200 || answer.status > 299)
        co_return answer;
    answer.declaredJson = isJsonType(reply->header(QNetworkRequest::ContentTypeHeader).toByteArray());
    answer.body = reply->readAll();
    answer.ok = true;
    co_return answer;
}
