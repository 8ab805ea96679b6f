/*
 * Copies each outgoing request, sets the process user agent on the copy, and lets the base manager
 * send it.
 */
#include "networkaccess.h"

#include <QNetworkRequest>

QNetworkReply *NetworkAccessManager::createRequest(Operation op, const QNetworkRequest &request,
                                                   QIODevice *outgoingData)
{
    QNetworkRequest withAgent(request);
    withAgent.setHeader(QNetworkRequest::UserAgentHeader, QByteArray(qavoraUserAgent));
    return QNetworkAccessManager::createRequest(op, withAgent, outgoingData);
}
