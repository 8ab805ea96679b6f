#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

class MpvCore;
class MpvPlayer;
class RenderUpdateRelay;
struct mpv_render_context;

// Shows a player's picture without OpenGL: libmpv's software renderer draws each frame into an
// image (on the interface thread) that the scene paints. The fallback where no OpenGL exists.
class MpvSoftwareVideoItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MpvPlayer *player READ player WRITE setPlayer NOTIFY playerChanged)
    Q_PROPERTY(bool hasFrame READ hasFrame NOTIFY hasFrameChanged)

public:
    explicit MpvSoftwareVideoItem(QQuickItem *parent = nullptr);
    ~MpvSoftwareVideoItem() override;

    MpvPlayer *player() const { return m_player; }
    void setPlayer(MpvPlayer *player);
    // A frame of the current media has been drawn.
    bool hasFrame() const { return m_hasFrame; }
    // The last frame drawn (opaque), for tests and snapshots.
    QImage frame() const { return m_image; }

    void paint(QPainter *painter) override;

    // Thread CPU time spent inside libmpv's software renderer, all items together.
    static qint64 renderCpuNanoseconds();
    // Frames drawn by all items together.
    static qint64 renderedFrames();

signals:
    void playerChanged();
    void hasFrameChanged();
    void firstFrameRendered();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void attach();
    void createContext();
    void release();
    void onFrame();
    void renderFrame();
    void setHasFrame(bool hasFrame);

    QPointer<MpvPlayer> m_player;
    std::shared_ptr<MpvCore> m_core;
    std::shared_ptr<RenderUpdateRelay> m_relay;
    mpv_render_context *m_context = nullptr;
    std::shared_ptr<uchar> m_buffer;
    QImage m_image;
    bool m_hasFrame = false;
};
