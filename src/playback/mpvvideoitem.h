#pragma once

#include <QPointer>
#include <QQuickFramebufferObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

class MpvCore;
class MpvPlayer;
class RenderUpdateRelay;

// Shows a player's picture through libmpv's OpenGL renderer. The render context lives on the
// scene graph's render thread: made on the first frame there and freed there when the item,
// or its player, goes.
class MpvVideoItem : public QQuickFramebufferObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MpvPlayer *player READ player WRITE setPlayer NOTIFY playerChanged)
    Q_PROPERTY(bool hasFrame READ hasFrame NOTIFY hasFrameChanged)

public:
    explicit MpvVideoItem(QQuickItem *parent = nullptr);
    ~MpvVideoItem() override;

    MpvPlayer *player() const { return m_player; }
    void setPlayer(MpvPlayer *player);
    bool hasFrame() const { return m_hasFrame; }

    Renderer *createRenderer() const override;

signals:
    void playerChanged();
    void hasFrameChanged();
    void firstFrameRendered();

private:
    friend class MpvVideoRenderer;

    void setHasFrame(bool hasFrame);
    // From the render thread, through the relay.
    void onContextReady(int generation);
    void onContextRefused(int);
    void onFrameShown(int generation);

    QPointer<MpvPlayer> m_player;
    std::shared_ptr<MpvCore> m_core; // read by the renderer while the interface thread waits
    std::shared_ptr<RenderUpdateRelay> m_relay;
    int m_generation = 0; // bumped on every player or media change
    bool m_hasFrame = false;
};
