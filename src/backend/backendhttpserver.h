#pragma once

#include "backend/backendservice.h"

#include <QString>
#include <QThread>
#include <memory>
#include <thread>

namespace httplib {
class Server;
}

// The back end as an HTTP server. The requests are served by cpp-httplib's threads and handled
// one at a time on a worker thread that owns the database connection.
class BackendHttpServer
{
public:
    BackendHttpServer();
    ~BackendHttpServer();
    BackendHttpServer(const BackendHttpServer &) = delete;
    BackendHttpServer &operator=(const BackendHttpServer &) = delete;

    // PEM files for HTTPS; plain HTTP when both are empty.
    struct Tls
    {
        QString certificateFile;
        QString privateKeyFile;
    };

    // Opens the database (see BackendStore::open) and listens on host:port; port 0 takes a
    // free one. False with *error set when either fails.
    bool start(const QString &database, BackendConfig config, const QString &host, quint16 port,
               QString *error, const Tls &tls = Tls());
    void stop();

    bool isRunning() const;
    quint16 port() const { return m_port; }
    // "http://host:port/" (or https), the form clients append their paths to.
    QString baseUrl() const;

private:
    BackendResponse dispatch(const BackendRequest &request);

    QThread m_worker;
    QObject *m_context = nullptr; // lives on m_worker
    std::unique_ptr<BackendStore> m_store;
    std::unique_ptr<BackendService> m_service;
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_listener;
    QString m_host;
    bool m_tls = false;
    quint16 m_port = 0;
};
