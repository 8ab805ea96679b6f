/*
 * Fetches one address as a coroutine and reports the outcome in an HttpAnswer, and inflates gzip
 * bodies with a cap on their size. httpGet builds the request, waits for the reply without
 * blocking the event loop, and fills in the status, JSON flag, gzip flag and body only for an
 * error-free 2xx answer, so `ok` stays false on every other path. gunzip works separately from
 * httpGet: a caller runs it on a body that httpGet marked as `gzipped`.
 */
#include "httpanswer.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>
#include <memory>
#include <zlib.h>

namespace {
bool isJsonType(const QByteArray &contentType)
{
    // Only the media type counts: "Application/JSON; charset=utf-8" becomes "application/json".
    const QByteArray mime = contentType.split(';').first().trimmed().toLower();
    return mime == "application/json" || mime == "text/json" || mime.endsWith("+json");
}
} // namespace

QCoro::Task<HttpAnswer> httpGet(QNetworkAccessManager &network, QString address,
                                std::chrono::milliseconds timeout, bool takeGzip)
{
    HttpAnswer answer;
    // An address that does not parse, or has no scheme such as "http", returns the default answer
    // (ok false, status 0) without sending any request.
    const QUrl url(address, QUrl::TolerantMode);
    if (!url.isValid() || url.scheme().isEmpty())
        co_return answer;
    QNetworkRequest request(url);
    request.setTransferTimeout(int(timeout.count()));
    // With its own Accept-Encoding, Qt leaves the body as it came.
    if (takeGzip)
        request.setRawHeader("Accept-Encoding", "gzip");
    // The custom deleter hands the reply to deleteLater on every exit from the coroutine,
    // including the early co_return after an error.
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> reply(
            network.get(request), [](QNetworkReply *r) { r->deleteLater(); });
    co_await reply.get();
    // The status stays 0 when no HTTP answer came, for example on a refused connection or a
    // time-out.
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || answer.status < 200 || answer.status > 299)
        co_return answer;
    answer.declaredJson
            = isJsonType(reply->header(QNetworkRequest::ContentTypeHeader).toByteArray());
    // The flag is set only when gzip was asked for; a server that ignores the request and sends a
    // plain body leaves it false, and the body is used as it is.
    answer.gzipped = takeGzip && reply->rawHeader("Content-Encoding").trimmed().toLower() == "gzip";
    answer.body = reply->readAll();
    answer.ok = true;
    co_return answer;
}

std::optional<QByteArray> gunzip(const QByteArray &compressed, qsizetype maxBytes)
{
    // The zero-initialised stream leaves zalloc, zfree and opaque null, so zlib uses its default
    // allocator.
    z_stream stream {};
    // 16 + window bits: a gzip wrapper.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return std::nullopt;
    QByteArray out;
    // The first buffer is eight times the input and at least 64 KiB, never more than maxBytes: 10
    // KiB in gives 80 KiB, 1 KiB in gives 64 KiB.
    out.resize(
            std::min<qsizetype>(std::max<qsizetype>(compressed.size() * 8, 64 * 1024), maxBytes));
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed.constData()));
    stream.avail_in = uInt(compressed.size());
    qsizetype written = 0;
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        // The buffer is full: it fails when already at maxBytes, otherwise it doubles up to the
        // cap.
        if (written == out.size()) {
            if (out.size() >= maxBytes) {
                inflateEnd(&stream);
                return std::nullopt;
            }
            out.resize(std::min<qsizetype>(out.size() * 2, maxBytes));
        }
        // Each inflate call gets at most 1 GiB of room, so the count fits zlib's uInt.
        const qsizetype room = std::min<qsizetype>(out.size() - written, qsizetype(1) << 30);
        stream.next_out = reinterpret_cast<Bytef *>(out.data() + written);
        stream.avail_out = uInt(room);
        result = inflate(&stream, Z_NO_FLUSH);
        written += room - qsizetype(stream.avail_out);
        if (result != Z_OK && result != Z_STREAM_END) {
            inflateEnd(&stream);
            return std::nullopt;
        }
        // Input used up, room left and no stream end means the gzip data was cut short.
        if (result == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) {
            // The data ended before the gzip stream did.
            inflateEnd(&stream);
            return std::nullopt;
        }
    }
    inflateEnd(&stream);
    // The buffer was sized ahead, so it is cut down to the bytes actually produced.
    out.truncate(written);
    return out;
}
