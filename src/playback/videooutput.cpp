/*
 * Hosts one child drawing item, chosen by the window's scene-graph graphics API: an OpenGL item or
 * a software item. The child is created when this item enters a window, and replaced when the API
 * no longer matches the current render path. The player and size are passed down to the child, and
 * its hasFrameChanged and firstFrameRendered signals are re-emitted from here. hasFrame reads the
 * child's property by name. chooseGraphicsApi sets the global scene-graph API from a trial
 * context, so it must run before any window exists.
 */
#include "videooutput.h"

#include "mpvplayer.h"
#include "mpvsoftwarevideoitem.h"
#include "mpvvideoitem.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QSGRendererInterface>

VideoOutput::VideoOutput(QQuickItem *parent)
    : QQuickItem(parent)
{ }

bool VideoOutput::openGlAvailable()
{
    // A throwaway context: whether create() succeeds is the whole test, and the context is
    // destroyed on return.
    QOpenGLContext context;
    return context.create();
}

void VideoOutput::chooseGraphicsApi()
{
    QQuickWindow::setGraphicsApi(openGlAvailable() ? QSGRendererInterface::OpenGL
                                                   : QSGRendererInterface::Software);
}

void VideoOutput::setPlayer(MpvPlayer *player)
{
    if (m_player == player)
        return;
    m_player = player;
    // This covers a player set after the item is already in a window; before that, itemChange
    // creates the surface and hands it m_player.
    if (!m_surface && window())
        createSurface();
    if (auto *gl = qobject_cast<MpvVideoItem *>(m_surface))
        gl->setPlayer(player);
    else if (auto *software = qobject_cast<MpvSoftwareVideoItem *>(m_surface))
        software->setPlayer(player);
    emit playerChanged();
}

bool VideoOutput::hasFrame() const
{
    return m_surface && m_surface->property("hasFrame").toBool();
}

void VideoOutput::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange && value.window)
        createSurface();
}

void VideoOutput::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (m_surface)
        m_surface->setSize(newGeometry.size());
}

void VideoOutput::createSurface()
{
    // The framebuffer item works only when the scene graph itself draws with OpenGL.
    const bool openGl
            = window()->rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL;
    const QString path = openGl ? QStringLiteral("opengl") : QStringLiteral("software");
    if (m_surface && path == m_renderPath)
        return;
    // The old child is destroyed together with its connections; on first creation m_surface is
    // null and the delete does nothing.
    delete m_surface;
    if (openGl) {
        auto *item = new MpvVideoItem(this);
        item->setPlayer(m_player);
        connect(item, &MpvVideoItem::hasFrameChanged, this, &VideoOutput::hasFrameChanged);
        connect(item, &MpvVideoItem::firstFrameRendered, this, &VideoOutput::firstFrameRendered);
        m_surface = item;
    } else {
        auto *item = new MpvSoftwareVideoItem(this);
        item->setPlayer(m_player);
        connect(item, &MpvSoftwareVideoItem::hasFrameChanged, this, &VideoOutput::hasFrameChanged);
        connect(item, &MpvSoftwareVideoItem::firstFrameRendered, this,
                &VideoOutput::firstFrameRendered);
        m_surface = item;
    }
    m_surface->setSize(size());
    m_renderPath = path;
    emit renderPathChanged();
}
