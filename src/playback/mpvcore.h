#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <mpv/client.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// One event taken from libmpv and already turned into Qt values on the event worker.
struct MpvEvent
{
    mpv_event_id id = MPV_EVENT_NONE;
    quint64 userData = 0; // the observed property's slot, or the command's reply id
    QVariant value; // property value; invalid while the property is unavailable
    int endReason = 0;
    int error = 0;
};

// Owns one libmpv instance. Shared by the player (interface thread), the event worker and a
// video item's renderer (render thread): the instance is destroyed only when the last of them
// lets go, so a render context is always freed before its mpv handle.
class MpvCore : public std::enable_shared_from_this<MpvCore>
{
public:
    struct Options
    {
        QString audioOutput; // empty: libmpv's default output
        QString cacheDir; // must exist; the on-disk cache goes there
    };

    using EventSink = std::function<void(std::vector<MpvEvent>)>;

    // Creates and initialises an instance with the options the screens rely on; nullptr (and
    // *error set) when libmpv refuses.
    static std::shared_ptr<MpvCore> create(const Options &options, QString *error = nullptr);
    ~MpvCore();

    MpvCore(const MpvCore &) = delete;
    MpvCore &operator=(const MpvCore &) = delete;

    mpv_handle *handle() const { return m_handle; }

    // Events are drained on the worker and handed to sink on receiver's thread, queued.
    // detach() guarantees no call reaches the receiver afterwards.
    void attach(QObject *receiver, EventSink sink);
    void detach();

    // Runs fn(receiver) on the receiver's thread, queued, while a receiver is attached.
    // Callable from any thread.
    void postToReceiver(std::function<void(QObject *)> fn);

    // Drops the reference on the worker thread, where mpv_terminate_destroy may block.
    static void releaseOffThread(std::shared_ptr<MpvCore> core);

    // Instances not yet destroyed, for leak checks.
    static int liveCount();

private:
    explicit MpvCore(mpv_handle *handle);
    static void onWakeup(void *context);
    void drain();

    mpv_handle *m_handle = nullptr;
    std::atomic<bool> m_drainQueued {false};
    std::mutex m_receiverMutex;
    QObject *m_receiver = nullptr;
    EventSink m_sink;
};

// Converts an mpv_node into the matching QVariant (map, list, text, number, flag).
QVariant mpvNodeToVariant(const mpv_node &node);
