/*
 * Runs an httplib server on a free loopback port in its own thread and sends every POST through
 * one handler. Under the mutex, that handler logs the path and body and replies with the status
 * and body last given to answer(). The constructor returns only once the server is running. The
 * destructor stops the server before joining the thread, so no request is served after the object
 * is gone.
 */
#pragma once

#include <QByteArray>
#include <QMutex>
#include <QStringList>
#include <httplib.h>
#include <thread>

// A back end that answers every POST with a fixed status and body and records the paths and
// bodies it received, for the client's failure paths.
class ScriptedServer
{
public:
    ScriptedServer()
    {
        m_server.Post(".*", [this](const httplib::Request &request, httplib::Response &response) {
            QMutexLocker lock(&m_mutex);
            m_paths.append(QString::fromStdString(request.path));
            m_bodies.append(QByteArray::fromStdString(request.body));
            // Paths containing "parent-control" always get 200 with "{}", whatever answer() set,
            // so a scripted failure reaches only the other calls.
            const bool pin = request.path.find("parent-control") != std::string::npos;
            response.status = pin ? 200 : m_status;
            response.set_content(pin ? std::string("{}") : m_body.toStdString(),
                                 "application/json");
        });
        m_server.set_keep_alive_timeout(1);
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running())
            std::this_thread::yield();
    }
    ~ScriptedServer()
    {
        m_server.stop();
        m_thread.join();
    }

    void answer(int status, const QByteArray &body)
    {
        QMutexLocker lock(&m_mutex);
        m_status = status;
        m_body = body;
    }
    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_port); }
    QStringList paths() const
    {
        QMutexLocker lock(&m_mutex);
        return m_paths;
    }
    QList<QByteArray> bodies() const
    {
        QMutexLocker lock(&m_mutex);
        return m_bodies;
    }
    // Counts logged paths ending in suffix, on a copy taken under the mutex.
    int hits(const QString &suffix) const
    {
        int count = 0;
        for (const QString &path : paths())
            count += path.endsWith(suffix) ? 1 : 0;
        return count;
    }

private:
    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
    mutable QMutex m_mutex;
    QStringList m_paths;
    QList<QByteArray> m_bodies;
    int m_status = 200;
    QByteArray m_body = R"({"data":null})";
};
