#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <QtQml/qqmlregistration.h>

#include <QWindow>

// The window changes of the players: the small always-on-top picture-in-picture window in a
// corner of the primary display and the way back, the 1280 x 720 size after the 4:3 aspect,
// and moving the frameless window by dragging it.
class PlayerWindow : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // corner: 0 bottom right, 1 top right, 2 top left, 3 bottom left.
    Q_INVOKABLE static void setPictureMode(QWindow *window, bool on, int corner);
    Q_INVOKABLE static void restoreNormalSize(QWindow *window);
    Q_INVOKABLE static void moveBy(QWindow *window, qreal dx, qreal dy);

    static constexpr QSize pictureSize {350, 220};
    // Where the small window goes inside the display's available area.
    static QRect pictureGeometry(const QRect &available, int corner);
};
