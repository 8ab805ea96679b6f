#pragma once

#include <QObject>

#include <atomic>
#include <functional>
#include <mutex>

// Carries calls from libmpv's and the render thread to a video item on the interface thread.
// The item owns it (shared with its renderer) and cuts it before going away, so a late call
// never reaches a destroyed item.
class RenderUpdateRelay
{
public:
    RenderUpdateRelay(QObject *target, std::function<void()> onFrame);

    // libmpv's render-update callback; the context is the relay.
    static void onRenderUpdate(void *context);

    // Asks for onFrame on the target's thread; calls arriving before it ran are merged.
    void notifyFrame();
    // Runs fn on the target's thread while the target exists. Any thread.
    void post(std::function<void()> fn);
    void cut();

private:
    std::mutex m_mutex;
    QObject *m_target;
    std::function<void()> m_onFrame;
    std::atomic<bool> m_frameQueued {false};
};
