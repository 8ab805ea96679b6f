#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <chrono>

class QNetworkAccessManager;

// The outcome of one GET: the body when the server answered 2xx in time.
struct HttpAnswer
{
    bool ok = false;
    int status = 0;
    // True when the server declared the body as JSON (application/json, text/json, ...+json).
    bool declaredJson = false;
    QByteArray body;
};

// GETs an address with a transfer time-out; never throws. Addresses are taken as written
// (percent-encoded parts stay encoded).
QCoro::Task<HttpAnswer> httpGet(QNetworkAccessManager &network, QString address,
                                std::chrono::milliseconds timeout);
