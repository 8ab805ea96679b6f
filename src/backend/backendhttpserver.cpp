/*
 * Serves the back-end service over HTTP or HTTPS. start() brings up a worker thread, opens the
 * store and creates the service on it, then configures a cpp-httplib server whose handler copies
 * each request into a BackendRequest for dispatch(). dispatch() blocks the server thread until the
 * worker has answered. stop() undoes this: it stops listening, drops the service and store on the
 * worker, then ends the worker.
 */
#include "backendhttpserver.h"

#include <QMetaObject>
#include <chrono>
#include <httplib.h>

BackendHttpServer::BackendHttpServer() = default;

BackendHttpServer::~BackendHttpServer()
{
    stop();
}

bool BackendHttpServer::start(const QString &database, BackendConfig config, const QString &host,
                              quint16 port, QString *error, const Tls &tls)
{
    // Calling stop() first lets start() run again on a server that is already running.
    stop();
    m_worker.setObjectName(QStringLiteral("qavora-backend"));
    m_worker.start();
    m_context = new QObject;
    m_context->moveToThread(&m_worker);

    const qsizetype maxBody = config.maxBodyBytes;
    bool opened = false;
    // BlockingQueuedConnection runs the lambda on the worker and waits for it, which is why
    // capturing locals by reference is sound; config is moved in here, so maxBody was copied
    // beforehand.
    QMetaObject::invokeMethod(
            m_context,
            [&] {
                m_store = std::make_unique<BackendStore>();
                opened = m_store->open(database, error);
                if (opened)
                    m_service = std::make_unique<BackendService>(*m_store, std::move(config));
                else
                    m_store.reset();
            },
            Qt::BlockingQueuedConnection);
    if (!opened) {
        stop();
        return false;
    }

    // Setting either path selects HTTPS; an unusable pair shows up in is_valid().
    m_tls = !tls.certificateFile.isEmpty() || !tls.privateKeyFile.isEmpty();
    if (m_tls) {
        const QByteArray certificate = tls.certificateFile.toLocal8Bit();
        const QByteArray key = tls.privateKeyFile.toLocal8Bit();
        m_server = std::make_unique<httplib::SSLServer>(certificate.constData(), key.constData());
        if (!m_server->is_valid()) {
            *error = QStringLiteral("the certificate or private key cannot be used");
            stop();
            return false;
        }
    } else {
        m_server = std::make_unique<httplib::Server>();
    }
    // cpp-httplib answers larger bodies with 413 before they reach us.
    m_server->set_payload_max_length(size_t(maxBody));
    m_server->set_read_timeout(15, 0);
    m_server->set_write_timeout(15, 0);
    // An idle kept-alive connection holds a thread until this runs out, and stop() waits for it.
    m_server->set_keep_alive_timeout(1);
    auto serve = [this](const httplib::Request &request, httplib::Response &response) {
        BackendRequest call;
        call.method = QByteArray::fromStdString(request.method);
        call.path = QByteArray::fromStdString(request.path);
        call.body = QByteArray::fromStdString(request.body);
        // Header names are lowered so the service can look up "host" and the signature headers in
        // one spelling.
        for (const auto &[name, value] : request.headers)
            call.headers.insert(QByteArray::fromStdString(name).toLower(),
                                QByteArray::fromStdString(value));
        const BackendResponse answer = dispatch(call);
        response.status = answer.status;
        response.set_content(answer.body.toStdString(), "application/json");
    };
    // Any path is sent to the same handler for both methods; the service itself answers 404 or
    // 405.
    m_server->Post(".*", serve);
    m_server->Get(".*", serve);

    const std::string bindHost = host.toStdString();
    int bound = -1;
    // Port 0 lets the system choose and returns the chosen port; a fixed port reports only
    // success, so the requested number is kept.
    if (port == 0)
        bound = m_server->bind_to_any_port(bindHost);
    else if (m_server->bind_to_port(bindHost, port))
        bound = port;
    if (bound <= 0) {
        *error = QStringLiteral("cannot listen on %1:%2").arg(host).arg(port);
        stop();
        return false;
    }
    m_host = host;
    m_port = quint16(bound);
    // The accept loop gets its own thread and a raw server pointer, which stays valid because
    // stop() joins this thread before resetting m_server.
    m_listener = std::thread([server = m_server.get()] { server->listen_after_bind(); });
    // stop() does nothing until the accept loop runs; wait for it so a quick stop is honoured.
    for (int i = 0; i < 500 && !m_server->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // Reached after at most 500 waits of 2 ms, about one second, even if the loop never reports
    // running.
    return true;
}

BackendResponse BackendHttpServer::dispatch(const BackendRequest &request)
{
    // The 503 answer stays when stop() has already dropped the service. Calls are serialised
    // because the worker runs one queued lambda at a time.
    BackendResponse answer {503, QByteArrayLiteral("{\"error\":\"the server is stopping\"}")};
    QMetaObject::invokeMethod(
            m_context,
            [&] {
                if (m_service)
                    answer = m_service->handle(request);
            },
            Qt::BlockingQueuedConnection);
    return answer;
}

void BackendHttpServer::stop()
{
    // The server is stopped and its accept thread joined before the store is dropped; a dispatch
    // that arrives after that finds no service and answers 503.
    if (m_server) {
        m_server->stop();
        if (m_listener.joinable())
            m_listener.join();
        m_server.reset();
    }
    if (m_context) {
        // The database connection belongs to the worker: close it there.
        QMetaObject::invokeMethod(
                m_context,
                [this] {
                    m_service.reset();
                    m_store.reset();
                },
                Qt::BlockingQueuedConnection);
        m_context->deleteLater();
        m_context = nullptr;
    }
    if (m_worker.isRunning()) {
        m_worker.quit();
        m_worker.wait();
    }
    // Reset so that port() reads 0 after a stop.
    m_port = 0;
}

bool BackendHttpServer::isRunning() const
{
    return m_server && m_server->is_running();
}

QString BackendHttpServer::baseUrl() const
{
    return QStringLiteral("%1://%2:%3/")
            .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"), m_host)
            .arg(m_port);
}
