#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class MpvPlayer;

// The video surface the screens place: `VideoOutput { player: thePlayer }`. It shows the
// picture through OpenGL when the scene graph draws with OpenGL, and through libmpv's software
// renderer otherwise. libmpv letterboxes the picture inside the item with black.
class VideoOutput : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MpvPlayer *player READ player WRITE setPlayer NOTIFY playerChanged)
    Q_PROPERTY(bool hasFrame READ hasFrame NOTIFY hasFrameChanged)
    Q_PROPERTY(QString renderPath READ renderPath NOTIFY renderPathChanged)

public:
    explicit VideoOutput(QQuickItem *parent = nullptr);

    MpvPlayer *player() const { return m_player; }
    void setPlayer(MpvPlayer *player);
    bool hasFrame() const;
    // "opengl", "software", or "" before the item is in a window.
    QString renderPath() const { return m_renderPath; }
    // The item that draws (MpvVideoItem or MpvSoftwareVideoItem), once in a window.
    QQuickItem *surface() const { return m_surface; }

    // True when an OpenGL context can be made on this machine. Needs the application object.
    static bool openGlAvailable();
    // Picks the scene graph's graphics interface: OpenGL when available, software otherwise.
    // Call after the application object exists and before the first window.
    static void chooseGraphicsApi();

signals:
    void playerChanged();
    void hasFrameChanged();
    void renderPathChanged();
    void firstFrameRendered();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void createSurface();

    QPointer<MpvPlayer> m_player;
    QQuickItem *m_surface = nullptr;
    QString m_renderPath;
};
