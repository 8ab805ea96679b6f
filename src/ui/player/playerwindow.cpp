/*
 * Switches a player QWindow between a small, always-on-top picture-in-picture box in a screen
 * corner and the normal maximized window. It also restores a centred 1280x720 window and moves a
 * window by a drag offset.
 */
#include "playerwindow.h"

#include "windowshell.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

QRect PlayerWindow::pictureGeometry(const QRect &available, int corner)
{
    const bool left = corner == 2 || corner == 3;
    const bool top = corner == 1 || corner == 2;
    // QRect's right() is left + width - 1, hence the +1: with a 1920-wide area starting at 0, the
    // box's x is 1920 minus pictureSize's width.
    const int x = left ? available.left() : available.right() + 1 - pictureSize.width();
    const int y = top ? available.top() : available.bottom() + 1 - pictureSize.height();
    return QRect(QPoint(x, y), pictureSize);
}

void PlayerWindow::setPictureMode(QWindow *window, bool on, int corner)
{
    if (!window)
        return;
    QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen, a 1280x720 area at the origin is assumed.
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 720);
    const QSize normal = WindowShell::windowSizeFor(WindowShell::isLargeDisplay());
    if (on) {
        // Leaves any maximized or full-screen state before the size limits, the top flag and the
        // corner geometry are applied.
        window->showNormal();
        window->setMinimumSize(QSize(200, 150));
        window->setMaximumSize(QSize(1200, 800));
        window->setFlag(Qt::WindowStaysOnTopHint, true);
        window->setGeometry(pictureGeometry(available, corner));
        window->show();
        return;
    }
    window->setFlag(Qt::WindowStaysOnTopHint, false);
    // (1 << 24) - 1 is Qt's largest window size, so without a screen the maximum is effectively
    // lifted.
    window->setMaximumSize(screen ? screen->size() : QSize((1 << 24) - 1, (1 << 24) - 1));
    window->setMinimumSize(normal);
    QRect geometry(QPoint(), normal);
    geometry.moveCenter(available.center());
    window->setGeometry(geometry);
    window->showMaximized();
}

void PlayerWindow::restoreNormalSize(QWindow *window)
{
    if (!window)
        return;
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    QRect geometry(QPoint(), QSize(1280, 720));
    if (screen)
        geometry.moveCenter(screen->availableGeometry().center());
    // Only a maximized or full-screen window is shown normal first; the centred 1280x720 geometry
    // is applied either way.
    if (window->visibility() == QWindow::Maximized || window->visibility() == QWindow::FullScreen)
        window->showNormal();
    window->setGeometry(geometry);
}

void PlayerWindow::moveBy(QWindow *window, qreal dx, qreal dy)
{
    if (window)
        window->setPosition(window->position() + QPoint(qRound(dx), qRound(dy)));
}
