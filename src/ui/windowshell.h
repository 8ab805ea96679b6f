#pragma once

#include <QObject>
#include <QSize>
#include <QtQml/qqmlregistration.h>

class QQuickWindow;

// The desktop window operations the frameless window needs from C++: the large-layout test,
// the display size and the window-ready action of start-up.
class WindowShell : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // A window wider than 1400 and taller than 900 (both strict) uses the large layout.
    Q_INVOKABLE static bool isFullScreen(int width, int height) { return width > 1400 && height > 900; }
    // A primary display of at least 2200 x 1300 counts as large; any error counts as small.
    Q_INVOKABLE static bool isLargeDisplay();
    static bool isLargeDisplaySize(QSize display) { return display.width() >= 2200 && display.height() >= 1300; }
    Q_INVOKABLE static QSize getDisplaySize();
    // The window's normal (and minimum) size for a display.
    static QSize windowSizeFor(bool largeDisplay) { return largeDisplay ? QSize(1590, 890) : QSize(1280, 720); }

    // Sets minimum size and size, centres the window on its screen, maximises and shows it.
    static void showWhenReady(QQuickWindow *window, bool largeDisplay);
};
