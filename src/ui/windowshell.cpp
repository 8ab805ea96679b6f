/*
 * Provides the window's size rules and the start-up step that gives the window its normal size and
 * centres it on its screen before showing it maximised.
 */
#include "windowshell.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

bool WindowShell::isLargeDisplay()
{
    const QSize size = getDisplaySize();
    return size.isValid() && isLargeDisplaySize(size);
}

QSize WindowShell::getDisplaySize()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
}

void WindowShell::showWhenReady(QQuickWindow *window, bool largeDisplay)
{
    const QSize size = windowSizeFor(largeDisplay);
    window->setMinimumSize(size);
    window->resize(size);
    if (QScreen *screen = window->screen()) {
        const QRect available = screen->availableGeometry();
        // Subtracting half the size from the available area's centre puts the window's middle on
        // that centre.
        window->setPosition(available.center() - QPoint(size.width() / 2, size.height() / 2));
    }
    window->showMaximized();
}
