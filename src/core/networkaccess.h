#pragma once

#include <QNetworkAccessManager>

// Every HTTP client of the process identifies itself with this user agent.
inline constexpr const char *qavoraUserAgent = "Qavora";

// A network access manager that adds the Qavora user agent to every request it sends.
class NetworkAccessManager : public QNetworkAccessManager
{
    Q_OBJECT
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request,
                                 QIODevice *outgoingData) override;
};
