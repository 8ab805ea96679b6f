/*
 * Wraps one libmpv handle and carries its events to a Qt object. create applies a fixed set of
 * options, initialises the handle and registers onWakeup. A wakeup from libmpv posts at most one
 * drain job to a single process-wide worker thread. drain takes every pending event, converts it
 * into an MpvEvent with Qt values, and queues the batch to the attached receiver's thread through
 * the sink. attach, detach, postToReceiver and drain all share m_receiverMutex. Instances are held
 * by shared_ptr, and releaseOffThread drops a reference on the worker so destruction, which may
 * block, runs there.
 */
#include "mpvcore.h"

#include <QByteArray>
#include <QDir>

#include <condition_variable>
#include <deque>
#include <thread>

namespace {

// Incremented in the constructor and decremented at the end of the destructor; liveCount reads it.
std::atomic<int> s_liveCount {0};

// The one thread that drains every instance's events and runs the final teardown. A plain
// thread with its own queue: it must outlive the Qt event loop to finish pending teardowns.
class MpvWorker
{
public:
    // The thread starts on the first call. The destructor runs at static destruction, after main
    // returns, and finishes every queued job before joining.
    static MpvWorker &instance()
    {
        static MpvWorker worker;
        return worker;
    }

    // Callable from any thread; jobs run one at a time in the order posted. The notify comes after
    // the lock is released.
    void post(std::function<void()> job)
    {
        {
            std::lock_guard lock(m_mutex);
            m_jobs.push_back(std::move(job));
        }
        m_wake.notify_one();
    }

    // run returns only once the queue is empty, so every job posted before this point still runs
    // before the join.
    ~MpvWorker()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }

private:
    // m_thread is declared last, so the mutex, condition variable and queue already exist when
    // run() starts.
    MpvWorker()
        : m_thread([this] { run(); })
    { }

    void run()
    {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(m_mutex);
                // The predicate guards against spurious wakeups; with m_stop set the loop keeps
                // taking jobs until the deque is empty.
                m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
                if (m_jobs.empty())
                    return; // stopping, and everything queued has run
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            // Runs outside the lock, so a job can post further jobs without deadlocking on
            // m_mutex.
            job();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    bool m_stop = false;
    std::thread m_thread;
};

// libmpv reports errors as negative codes, so any value of zero or more counts as accepted.
bool setOption(mpv_handle *handle, const char *name, const QString &value)
{
    return mpv_set_option_string(handle, name, value.toUtf8().constData()) >= 0;
}

// The type behind data depends on format; for a string it points to a char*, hence the double
// indirection. A property that is unavailable comes with a format not listed here, so it yields an
// invalid QVariant.
QVariant eventPropertyValue(const mpv_event_property &property)
{
    switch (property.format) {
    case MPV_FORMAT_FLAG:
        return bool(*static_cast<int *>(property.data));
    case MPV_FORMAT_INT64:
        return qint64(*static_cast<int64_t *>(property.data));
    case MPV_FORMAT_DOUBLE:
        return *static_cast<double *>(property.data);
    case MPV_FORMAT_STRING:
        return QString::fromUtf8(*static_cast<char **>(property.data));
    case MPV_FORMAT_NODE:
        return mpvNodeToVariant(*static_cast<mpv_node *>(property.data));
    default:
        return {};
    }
}

} // namespace

// Recurses into arrays and maps, which both use u.list; only maps read keys. With a duplicate key
// in a map, the later value wins. Any other format gives an invalid QVariant.
QVariant mpvNodeToVariant(const mpv_node &node)
{
    switch (node.format) {
    case MPV_FORMAT_STRING:
        return QString::fromUtf8(node.u.string);
    case MPV_FORMAT_FLAG:
        return bool(node.u.flag);
    case MPV_FORMAT_INT64:
        return qint64(node.u.int64);
    case MPV_FORMAT_DOUBLE:
        return node.u.double_;
    case MPV_FORMAT_NODE_ARRAY: {
        QVariantList list;
        list.reserve(node.u.list->num);
        for (int i = 0; i < node.u.list->num; ++i)
            list.append(mpvNodeToVariant(node.u.list->values[i]));
        return list;
    }
    case MPV_FORMAT_NODE_MAP: {
        QVariantMap map;
        for (int i = 0; i < node.u.list->num; ++i)
            map.insert(QString::fromUtf8(node.u.list->keys[i]),
                       mpvNodeToVariant(node.u.list->values[i]));
        return map;
    }
    default:
        return {};
    }
}

// Steps in order: create, set options, initialise, then wrap. On each failure the handle is
// destroyed, *error is set when given, and nullptr is returned.
std::shared_ptr<MpvCore> MpvCore::create(const Options &options, QString *error)
{
    auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return std::shared_ptr<MpvCore>();
    };

    mpv_handle *handle = mpv_create();
    if (!handle)
        return fail(QStringLiteral("libmpv could not create an instance"));

    // Our window shows the picture; subtitles are drawn by the screens from sub-text.
    // Nothing of the user's own mpv set-up (config, scripts, key bindings) is loaded.
    const std::pair<const char *, QString> settings[] = {
            {"config", QStringLiteral("no")},
            // Without a video item's render context libmpv refuses the media; the null output
            // then keeps it playing until an item attaches.
            {"vo", QStringLiteral("libmpv,null")},
            {"idle", QStringLiteral("yes")},
            {"keep-open", QStringLiteral("yes")},
            {"network-timeout", QStringLiteral("5")},
            {"cache", QStringLiteral("yes")},
            {"cache-on-disk", QStringLiteral("yes")},
            {"sub-visibility", QStringLiteral("no")},
            {"sub-ass", QStringLiteral("no")},
            {"input-default-bindings", QStringLiteral("no")},
            {"input-vo-keyboard", QStringLiteral("no")},
            {"osc", QStringLiteral("no")},
            {"terminal", QStringLiteral("no")},
            {"ytdl", QStringLiteral("no")},
            {"load-scripts", QStringLiteral("no")},
            {"audio-client-name", QStringLiteral("Qavora")},
    };
    // Any refused fixed option aborts creation.
    for (const auto &[name, value] : settings) {
        if (!setOption(handle, name, value)) {
            mpv_terminate_destroy(handle);
            return fail(QStringLiteral("libmpv refused the option %1").arg(QLatin1String(name)));
        }
    }
    // An empty or uncreatable cache directory turns disk caching, set to yes above, back off. A
    // refusal of these optional settings does not stop creation.
    if (!options.cacheDir.isEmpty() && QDir().mkpath(options.cacheDir))
        setOption(handle, "cache-dir", options.cacheDir);
    else
        setOption(handle, "cache-on-disk", QStringLiteral("no"));
    if (!options.audioOutput.isEmpty())
        setOption(handle, "ao", options.audioOutput);

    const int status = mpv_initialize(handle);
    if (status < 0) {
        mpv_terminate_destroy(handle);
        return fail(QString::fromUtf8(mpv_error_string(status)));
    }
    // The constructor is private, so std::make_shared cannot reach it. The wakeup callback is
    // registered only after the shared_ptr exists, because onWakeup relies on weak_from_this.
    std::shared_ptr<MpvCore> core(new MpvCore(handle));
    mpv_set_wakeup_callback(handle, &MpvCore::onWakeup, core.get());
    return core;
}

MpvCore::MpvCore(mpv_handle *handle)
    : m_handle(handle)
{
    ++s_liveCount;
}

MpvCore::~MpvCore()
{
    // After this returns libmpv makes no further wakeup calls.
    mpv_set_wakeup_callback(m_handle, nullptr, nullptr);
    // Can block while libmpv shuts down, which is why releaseOffThread moves the final reference
    // to the worker.
    mpv_terminate_destroy(m_handle);
    --s_liveCount;
}

// Replaces any earlier receiver and sink; drain reads both under the same mutex.
void MpvCore::attach(QObject *receiver, EventSink sink)
{
    std::lock_guard lock(m_receiverMutex);
    m_receiver = receiver;
    m_sink = std::move(sink);
}

void MpvCore::detach()
{
    std::lock_guard lock(m_receiverMutex);
    m_receiver = nullptr;
    m_sink = {};
}

void MpvCore::postToReceiver(std::function<void(QObject *)> fn)
{
    // Posting under the lock: the receiver cannot be destroyed in between, as its owner
    // detaches (taking this lock) before it goes; a call still queued when it goes is dropped.
    std::lock_guard lock(m_receiverMutex);
    // The receiver is the context object of the queued call, so Qt drops the call if the receiver
    // is destroyed first.
    if (QObject *receiver = m_receiver)
        QMetaObject::invokeMethod(
                receiver, [receiver, fn = std::move(fn)] { fn(receiver); }, Qt::QueuedConnection);
}

void MpvCore::releaseOffThread(std::shared_ptr<MpvCore> core)
{
    if (!core)
        return;
    // The job owns the reference. mutable is needed to reset the captured copy; if it was the last
    // reference, the destructor runs on the worker.
    MpvWorker::instance().post([core = std::move(core)]() mutable { core.reset(); });
}

int MpvCore::liveCount()
{
    return s_liveCount.load();
}

void MpvCore::onWakeup(void *context)
{
    // Called on one of libmpv's threads: no libmpv call may be made here.
    auto *core = static_cast<MpvCore *>(context);
    // Coalesces bursts: only the first wakeup since the last drain began posts a job.
    if (core->m_drainQueued.exchange(true))
        return;
    // A weak reference keeps a queued drain from holding the instance alive; if the instance is
    // already gone, the job does nothing.
    MpvWorker::instance().post([weak = core->weak_from_this()] {
        if (auto alive = weak.lock())
            alive->drain();
    });
}

void MpvCore::drain()
{
    // Cleared first: a wakeup arriving while we drain queues another pass.
    m_drainQueued = false;
    std::vector<MpvEvent> batch;
    for (;;) {
        // A timeout of 0 returns at once, with MPV_EVENT_NONE once the queue is empty.
        const mpv_event *event = mpv_wait_event(m_handle, 0);
        if (event->event_id == MPV_EVENT_NONE)
            break;
        MpvEvent converted;
        converted.id = event->event_id;
        converted.userData = event->reply_userdata;
        converted.error = event->error;
        switch (event->event_id) {
        case MPV_EVENT_PROPERTY_CHANGE:
            // Converted now, as event->data is only valid until the next mpv_wait_event call.
            converted.value = eventPropertyValue(*static_cast<mpv_event_property *>(event->data));
            break;
        case MPV_EVENT_END_FILE: {
            const auto *end = static_cast<mpv_event_end_file *>(event->data);
            converted.endReason = end->reason;
            // For end-file, the error inside the reason struct replaces the event's own error
            // field.
            converted.error = end->error;
            break;
        }
        default:
            break;
        }
        batch.push_back(std::move(converted));
    }
    if (batch.empty())
        return;
    // The sink is copied into the queued call and the batch is moved into it; with no receiver or
    // sink, the batch is discarded.
    std::lock_guard lock(m_receiverMutex);
    if (m_receiver && m_sink)
        QMetaObject::invokeMethod(
                m_receiver,
                [sink = m_sink, batch = std::move(batch)]() mutable { sink(std::move(batch)); },
                Qt::QueuedConnection);
}
