#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <chrono>
#include <optional>

class QNetworkAccessManager;

// The outcome of one GET: the body when the server answered 2xx in time.
struct HttpAnswer
{
    bool ok = false;
    int status = 0;
    // True when the server declared the body as JSON (application/json, text/json, ...+json).
    bool declaredJson = false;
    // The body is still gzip-compressed (asked for with takeGzip); gunzip() it off the
    // interface thread.
    bool gzipped = false;
    QByteArray body;
};

// GETs an address with a transfer time-out; never throws. Addresses are taken as written
// (percent-encoded parts stay encoded).
//
// takeGzip asks for a gzip body and hands it over compressed. Large answers want it: they
// travel a tenth of their size, and Qt's own decompression runs on the interface thread and
// slows to a crawl on bodies of tens of megabytes.
QCoro::Task<HttpAnswer> httpGet(QNetworkAccessManager &network, QString address,
                                std::chrono::milliseconds timeout, bool takeGzip = false);

// The data of a gzip body; nothing when it is damaged or would exceed maxBytes.
std::optional<QByteArray> gunzip(const QByteArray &compressed,
                                 qsizetype maxBytes = qsizetype(1) << 30);
