#pragma once

#include "storage/boxjob.h"

#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class QFile;

// Appends a box's frames to its file on a thread of its own, one job after another in the order
// they were queued. Encoding happens here too, so a large value never costs the caller more
// than queuing it.
class BoxWriter
{
public:
    // finished is called on the writer's thread whenever results become available that nobody
    // has taken yet; it should only schedule a takeFinished() call.
    BoxWriter(const QString &hivePath, const QString &compactPath, qint64 fileEnd,
              std::function<void()> finished);
    // Writes everything queued, then stops.
    ~BoxWriter();

    BoxWriter(const BoxWriter &) = delete;
    BoxWriter &operator=(const BoxWriter &) = delete;

    void enqueue(BoxJob job);
    // The jobs done since the last call, in queue order, with their outcome.
    std::vector<BoxJob> takeFinished();
    // Blocks until every job queued so far is done.
    void waitUntilIdle();

private:
    void run();
    void process(std::vector<BoxJob> &jobs);
    bool append(const QByteArray &bytes);
    bool compact(const BoxJob &job);
    bool ensureOpen();

    // Shared with the callers, guarded by m_mutex.
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<BoxJob> m_queue;
    std::vector<BoxJob> m_finished;
    bool m_busy = false;
    bool m_stopping = false;
    bool m_notified = false;

    // Used only by the writer thread.
    const QString m_hivePath;
    const QString m_compactPath;
    std::unique_ptr<QFile> m_file;
    qint64 m_end = 0;
    quint64 m_lastFailure = 0;
    std::function<void()> m_finishedCallback;

    std::thread m_thread;
};
