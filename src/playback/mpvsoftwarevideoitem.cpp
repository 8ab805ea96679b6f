/*
 * Shows a player's video through libmpv's software render API: each new frame is drawn into a
 * 64-byte aligned buffer that a QImage wraps, and paint() scales that image onto the item.
 * setPlayer() first releases everything held for the old player, then attach() registers with the
 * new one and createContext() makes the render context, retrying on a timer while creation fails.
 * The relay's update callback lands in onFrame(), which renders only when libmpv reports a new
 * frame. Two process-wide atomic counters sum render CPU time and frames over every instance for
 * the static getters.
 */
#include "mpvsoftwarevideoitem.h"

#include "mpvcore.h"
#include "mpvplayer.h"
#include "renderupdaterelay.h"

#include <QPainter>
#include <QQuickWindow>
#include <QTimer>
#include <mpv/render.h>

#include <atomic>
#include <cstdlib>
#include <ctime>

namespace {

// Summed over every instance; atomics, so the static getters can read them without a lock.
std::atomic<qint64> s_renderCpuNanoseconds {0};
std::atomic<qint64> s_renderedFrames {0};

// CPU time of the calling thread only, in nanoseconds: 2 s plus 500 ns gives 2000000500.
qint64 threadCpuNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// libmpv's fast paths want the rows and the start 64-byte aligned.
constexpr qsizetype alignment = 64;

// Delay before createContext() tries again after libmpv refused a context.
constexpr int contextRetryMs = 200;

} // namespace

MpvSoftwareVideoItem::MpvSoftwareVideoItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    // Opaque painting lets the scene skip blending; the black fill shows wherever no frame has
    // been drawn.
    setOpaquePainting(true);
    setFillColor(Qt::black);
    // The relay turns libmpv's update callback into a call of onFrame() on this item.
    m_relay = std::make_shared<RenderUpdateRelay>(this, [this] { onFrame(); });
}

MpvSoftwareVideoItem::~MpvSoftwareVideoItem()
{
    m_relay->cut();
    release();
}

qint64 MpvSoftwareVideoItem::renderCpuNanoseconds()
{
    return s_renderCpuNanoseconds.load();
}

qint64 MpvSoftwareVideoItem::renderedFrames()
{
    return s_renderedFrames.load();
}

void MpvSoftwareVideoItem::setPlayer(MpvPlayer *player)
{
    // Setting the same player again keeps the working context instead of tearing it down.
    if (m_player == player)
        return;
    // Must run while m_player still names the old player, since release() disconnects from it and
    // removes the sink there.
    release();
    m_player = player;
    attach();
    emit playerChanged();
}

void MpvSoftwareVideoItem::attach()
{
    if (!m_player || !m_player->core())
        return;
    // The player's destruction frees the context and the core through release().
    connect(m_player, &QObject::destroyed, this, [this] { release(); });
    // A new source clears hasFrame until the first frame of the new media is drawn.
    connect(m_player, &MpvPlayer::sourceChanged, this, [this] { setHasFrame(false); });
    m_player->addVideoSink(this);
    m_core = m_player->core();
    createContext();
}

void MpvSoftwareVideoItem::createContext()
{
    // No core means released or never attached; this also turns a pending retry timer into a
    // no-op.
    if (!m_core || m_context)
        return;
    mpv_render_param params[] = {
            {MPV_RENDER_PARAM_API_TYPE, const_cast<char *>(MPV_RENDER_API_TYPE_SW)},
            {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    // The software renderer may be driven from this thread. An instance has one context at a
    // time: while another item still shows this player, try again shortly.
    if (mpv_render_context_create(&m_context, m_core->handle(), params) < 0) {
        m_context = nullptr;
        // The timer is bound to this item, so no retry fires after the item is gone.
        QTimer::singleShot(contextRetryMs, this, [this] { createContext(); });
        return;
    }
    mpv_render_context_set_update_callback(m_context, &RenderUpdateRelay::onRenderUpdate,
                                           m_relay.get());
    // Reported only after the update callback is installed, so no frame notice can be missed.
    m_player->videoSinkReady(this);
}

void MpvSoftwareVideoItem::release()
{
    if (m_context) {
        // Freed before the instance can go: m_core still holds it.
        mpv_render_context_free(m_context);
        m_context = nullptr;
    }
    if (m_player) {
        disconnect(m_player, nullptr, this, nullptr);
        m_player->removeVideoSink(this);
    }
    // Moves the core out, leaving m_core empty for the guards in createContext().
    MpvCore::releaseOffThread(std::move(m_core));
    // The image is dropped before the buffer because the QImage only wraps that memory.
    m_image = {};
    m_buffer.reset();
    setHasFrame(false);
}

void MpvSoftwareVideoItem::onFrame()
{
    if (!m_context)
        return;
    // Other update flags need no redraw here.
    if (mpv_render_context_update(m_context) & MPV_RENDER_UPDATE_FRAME)
        renderFrame();
}

void MpvSoftwareVideoItem::renderFrame()
{
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // Physical pixels: a 640x360 item at ratio 1.5 gives 960x540.
    const int width = qMax(1, qRound(this->width() * ratio));
    const int height = qMax(1, qRound(this->height() * ratio));
    // Row bytes rounded up to a multiple of 64: width 961 gives 3844 bytes, rounded to 3904.
    const qsizetype stride = (qsizetype(width) * 4 + alignment - 1) / alignment * alignment;

    // Reallocates only when the pixel size changes.
    if (m_image.width() != width || m_image.height() != height) {
        // aligned_alloc needs the size to be a multiple of the alignment, which stride * height
        // always is.
        void *memory = std::aligned_alloc(alignment, size_t(stride) * height);
        // On allocation failure the frame is skipped and the previous image stays.
        if (!memory)
            return;
        // Memory from aligned_alloc must go back through free, hence the custom deleter.
        m_buffer.reset(static_cast<uchar *>(memory), [](uchar *p) { std::free(p); });
        // RGB32 on little-endian hosts stores bytes as B, G, R, X, matching the "bgr0" format
        // below.
        m_image = QImage(m_buffer.get(), width, height, stride, QImage::Format_RGB32);
        m_image.setDevicePixelRatio(ratio);
    }

    int size[2] = {width, height};
    size_t byteStride = size_t(stride);
    mpv_render_param params[] = {
            {MPV_RENDER_PARAM_SW_SIZE, size},
            {MPV_RENDER_PARAM_SW_FORMAT, const_cast<char *>("bgr0")},
            {MPV_RENDER_PARAM_SW_STRIDE, &byteStride},
            {MPV_RENDER_PARAM_SW_POINTER, m_buffer.get()},
            {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    // Only the render call itself is timed.
    const qint64 started = threadCpuNanoseconds();
    const int status = mpv_render_context_render(m_context, params);
    s_renderCpuNanoseconds += threadCpuNanoseconds() - started;
    // A failed render neither counts a frame nor sets hasFrame.
    if (status < 0)
        return;
    ++s_renderedFrames;

    // The fourth byte is left undefined by libmpv; the image must be opaque.
    for (int y = 0; y < height; ++y) {
        // Sets the top byte to 0xff, which Format_RGB32 expects for opaque pixels.
        auto *line = reinterpret_cast<quint32 *>(m_buffer.get() + y * stride);
        for (int x = 0; x < width; ++x)
            line[x] |= 0xff000000u;
    }
    setHasFrame(true);
    update();
}

void MpvSoftwareVideoItem::setHasFrame(bool hasFrame)
{
    // Deduplicated, so firstFrameRendered fires only on a change from false to true.
    if (m_hasFrame == hasFrame)
        return;
    m_hasFrame = hasFrame;
    emit hasFrameChanged();
    if (hasFrame)
        emit firstFrameRendered();
}

void MpvSoftwareVideoItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    // Skipped when no frame exists yet, since the next update draws at the new size anyway.
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // libmpv scales into the target: draw the current frame again at the new size.
    if (m_context && m_hasFrame && newGeometry.size() != oldGeometry.size())
        renderFrame();
}

void MpvSoftwareVideoItem::paint(QPainter *painter)
{
    // Draws at the item's logical size; the image carries the device pixel ratio.
    if (!m_image.isNull())
        painter->drawImage(QRectF(QPointF(0, 0), size()), m_image);
}
