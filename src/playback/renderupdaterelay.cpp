/*
 * Forwards libmpv's render-update notices and other calls from any thread to the target QObject's
 * thread as queued invocations, and merges repeated frame notices into one pending call. cut()
 * clears the target and callback under the same mutex post() takes, so nothing is posted
 * afterwards.
 */
#include "renderupdaterelay.h"

RenderUpdateRelay::RenderUpdateRelay(QObject *target, std::function<void()> onFrame)
    : m_target(target)
    , m_onFrame(std::move(onFrame))
{ }

void RenderUpdateRelay::onRenderUpdate(void *context)
{
    static_cast<RenderUpdateRelay *>(context)->notifyFrame();
}

void RenderUpdateRelay::notifyFrame()
{
    // exchange returns the previous flag, so only the first notice since the queued call last ran
    // posts a new one.
    if (m_frameQueued.exchange(true))
        return;
    post([this] {
        // The target is alive here, and it keeps this relay alive.
        m_frameQueued = false;
        if (m_onFrame)
            m_onFrame();
    });
}

void RenderUpdateRelay::post(std::function<void()> fn)
{
    std::lock_guard lock(m_mutex);
    if (m_target)
        QMetaObject::invokeMethod(m_target, std::move(fn), Qt::QueuedConnection);
}

void RenderUpdateRelay::cut()
{
    std::lock_guard lock(m_mutex);
    m_target = nullptr;
    m_onFrame = {};
}
