/*
 * Shows a player's video through libmpv's OpenGL renderer, split across two threads: the item
 * lives on the interface thread and MpvVideoRenderer on the scene graph's render thread.
 * synchronize() copies the item's core, relay and generation while the interface thread waits;
 * render() then creates the context lazily, draws into the framebuffer object, and posts results
 * back through the relay: context ready, context refused (retried via update()) or first frame
 * shown. The item bumps m_generation on every player or media change and accepts a frame report
 * only when its generation still matches, so frames of old media never set hasFrame.
 */
#include "mpvvideoitem.h"

#include "mpvcore.h"
#include "mpvplayer.h"
#include "renderupdaterelay.h"

#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QQuickOpenGLUtils>
#include <QTimer>
#include <mpv/render_gl.h>

namespace {

// libmpv resolves OpenGL functions through this; it answers null when no OpenGL context is current
// on the calling thread.
void *getProcAddress(void *, const char *name)
{
    QOpenGLContext *context = QOpenGLContext::currentContext();
    return context ? reinterpret_cast<void *>(context->getProcAddress(QByteArray(name))) : nullptr;
}

// Waiting time before trying again when another item still holds the instance's context.
constexpr int contextRetryMs = 200;

} // namespace

// Runs on the render thread. Holds the instance until its render context is freed.
class MpvVideoRenderer : public QQuickFramebufferObject::Renderer
{
public:
    ~MpvVideoRenderer() override { release(); }

    void synchronize(QQuickFramebufferObject *item) override
    {
        // The interface thread is blocked here: the item may be read.
        auto *video = static_cast<MpvVideoItem *>(item);
        m_relay = video->m_relay;
        m_generation = video->m_generation;
        // A new player, or a destroyed one, changes the core: the old context is freed here on the
        // render thread, and the next render() creates one for the new core.
        if (video->m_core != m_core) {
            release();
            m_core = video->m_core;
        }
    }

    void render() override
    {
        // Also the retry path: after a refusal the item's timer calls update(), which brings the
        // renderer back here.
        if (m_core && !m_context)
            createContext();
        if (!m_context)
            return;
        // The flags are read before rendering; the framebuffer is redrawn on every call either
        // way.
        const bool newFrame = mpv_render_context_update(m_context) & MPV_RENDER_UPDATE_FRAME;
        QOpenGLFramebufferObject *target = framebufferObject();
        // An internal format of 0 tells libmpv the format is unknown.
        mpv_opengl_fbo fbo {int(target->handle()), target->width(), target->height(), 0};
        int flipY = 0;
        mpv_render_param params[] = {
                {MPV_RENDER_PARAM_OPENGL_FBO, &fbo},
                {MPV_RENDER_PARAM_FLIP_Y, &flipY},
                {MPV_RENDER_PARAM_INVALID, nullptr},
        };
        mpv_render_context_render(m_context, params);
        // libmpv changes OpenGL state that the scene graph's own rendering must not inherit.
        QQuickOpenGLUtils::resetOpenGLState();
        // Reported once per generation: with generation 3 only the first new frame posts 3; after
        // a media change the item moves to 4, synchronize() copies it, and the next new frame
        // posts 4.
        if (newFrame && m_reportedGeneration != m_generation && m_relay) {
            m_reportedGeneration = m_generation;
            postToItem(&MpvVideoItem::onFrameShown, m_generation);
        }
    }

    QOpenGLFramebufferObject *createFramebufferObject(const QSize &size) override
    {
        QOpenGLFramebufferObjectFormat format;
        format.setAttachment(QOpenGLFramebufferObject::NoAttachment);
        // Video needs no depth or stencil buffer.
        return new QOpenGLFramebufferObject(size, format);
    }

private:
    void createContext()
    {
        mpv_opengl_init_params gl {&getProcAddress, nullptr};
        int advancedControl = 0;
        mpv_render_param params[] = {
                {MPV_RENDER_PARAM_API_TYPE, const_cast<char *>(MPV_RENDER_API_TYPE_OPENGL)},
                {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &gl},
                {MPV_RENDER_PARAM_ADVANCED_CONTROL, &advancedControl},
                {MPV_RENDER_PARAM_INVALID, nullptr},
        };
        if (mpv_render_context_create(&m_context, m_core->handle(), params) < 0) {
            // Another item still shows this player (the handover between two views).
            m_context = nullptr;
            // The value is unused by onContextRefused.
            postToItem(&MpvVideoItem::onContextRefused, 0);
            return;
        }
        mpv_render_context_set_update_callback(m_context, &RenderUpdateRelay::onRenderUpdate,
                                               m_relay.get());
        // Keeps the relay whose raw pointer libmpv now holds alive until release() has freed the
        // context.
        m_contextRelay = m_relay;
        postToItem(&MpvVideoItem::onContextReady, m_generation);
    }

    void release()
    {
        if (m_context) {
            mpv_render_context_free(m_context);
            m_context = nullptr;
        }
        m_contextRelay.reset();
        // Moves the core out, so render() creates no context until synchronize() supplies a core
        // again.
        MpvCore::releaseOffThread(std::move(m_core));
    }

    // Queues a call of one of the item's methods with a value, through the relay.
    void postToItem(void (MpvVideoItem::*method)(int), int value)
    {
        // The relay runs this only while the item exists.
        if (m_relay)
            m_relay->post([item = m_item, method, value] { (item->*method)(value); });
    }

public:
    // Set by createRenderer(); used only inside the lambdas that postToItem() queues.
    MpvVideoItem *m_item = nullptr;

private:
    std::shared_ptr<MpvCore> m_core;
    std::shared_ptr<RenderUpdateRelay> m_relay;
    std::shared_ptr<RenderUpdateRelay> m_contextRelay; // outlives the context's callback
    mpv_render_context *m_context = nullptr;
    int m_generation = 0;
    // Starts at -1 so the first frame of generation 0 is still reported.
    int m_reportedGeneration = -1;
};

MpvVideoItem::MpvVideoItem(QQuickItem *parent)
    : QQuickFramebufferObject(parent)
{
    // Each libmpv update schedules a scene graph pass, which ends in the renderer's render().
    m_relay = std::make_shared<RenderUpdateRelay>(this, [this] { update(); });
}

MpvVideoItem::~MpvVideoItem()
{
    // The context is freed by the renderer's destructor on the render thread, not here.
    m_relay->cut();
    if (m_player)
        m_player->removeVideoSink(this);
}

QQuickFramebufferObject::Renderer *MpvVideoItem::createRenderer() const
{
    auto *renderer = new MpvVideoRenderer;
    // createRenderer() is const, but the renderer posts calls back to the item, so it needs a
    // mutable pointer.
    renderer->m_item = const_cast<MpvVideoItem *>(this);
    return renderer;
}

void MpvVideoItem::setPlayer(MpvPlayer *player)
{
    if (m_player == player)
        return;
    if (m_player) {
        disconnect(m_player, nullptr, this, nullptr);
        m_player->removeVideoSink(this);
    }
    m_player = player;
    // Stored on the item so synchronize() can hand it to the renderer.
    m_core = player ? player->core() : nullptr;
    // A new generation makes any pending frame report of the old player stale.
    ++m_generation;
    setHasFrame(false);
    if (m_player && m_core) {
        m_player->addVideoSink(this);
        // Dropping the core makes synchronize() free the context on the render thread at the next
        // pass.
        connect(m_player, &QObject::destroyed, this, [this] {
            m_core.reset();
            ++m_generation;
            setHasFrame(false);
            update();
        });
        connect(m_player, &MpvPlayer::sourceChanged, this, [this] {
            ++m_generation;
            setHasFrame(false);
            update();
        });
    }
    emit playerChanged();
    // Triggers a scene graph pass, so synchronize() picks up the new core.
    update();
}

void MpvVideoItem::setHasFrame(bool hasFrame)
{
    if (m_hasFrame == hasFrame)
        return;
    m_hasFrame = hasFrame;
    emit hasFrameChanged();
    if (hasFrame)
        emit firstFrameRendered();
}

void MpvVideoItem::onContextReady(int generation)
{
    Q_UNUSED(generation);
    if (m_player)
        m_player->videoSinkReady(this);
}

void MpvVideoItem::onContextRefused(int)
{
    // The later update() runs render() again, which retries createContext().
    QTimer::singleShot(contextRetryMs, this, [this] { update(); });
}

void MpvVideoItem::onFrameShown(int generation)
{
    // Reports of an older generation are ignored.
    if (generation == m_generation)
        setHasFrame(true);
}
