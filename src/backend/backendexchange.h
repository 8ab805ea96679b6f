#pragma once

#include <QByteArray>
#include <QHash>

// One HTTP request as the back end's request handling sees it, and its answer.
struct BackendRequest
{
    QByteArray method;
    QByteArray path;
    QHash<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;
};

struct BackendResponse
{
    int status = 200;
    QByteArray body; // JSON
};
