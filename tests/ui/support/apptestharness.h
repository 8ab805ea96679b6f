#pragma once

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <memory>

// Starts the real application inside the test process, with its data in a temporary home, and
// offers what scenario tests need: finding items, pressing keys, waiting for screens, pictures.
class AppTestHarness
{
public:
    AppTestHarness();
    ~AppTestHarness();

    // Runs start-up and shows the window at the given size. False with a message on failure.
    bool start(QString *error, QSize size = QSize(1280, 720));

    QQuickWindow *window() const { return m_window; }
    QString dataHome() const { return m_home.path(); }

    QQuickItem *item(const QString &objectName) const;
    // Every item (windows, popups and their contents) of that name that is visible.
    QQuickItem *visibleItem(const QString &objectName) const;
    QObject *currentScreen() const;
    QString currentScreenName() const;
    // Waits until the screen of that object name is on top, its transition is over and it holds
    // the keyboard focus.
    bool waitForScreen(const QString &name, int timeoutMs = 30000) const;

    // Stores a playlist for this device on the back end (as the edit screen does), selects it
    // and restarts from the splash; true once the home screen is back with it selected.
    // type: "general" for an M3U address, "xc" for a panel's get.php address.
    bool addPlaylist(const QString &name, const QString &url, const QString &type,
                     QString *error = nullptr);
    // A panel account address for the fake panel (or any panel) with user name and password.
    // Texts shown now (screens and dialogs) that run out of their box or out of the window:
    // one line per fault. Texts that scroll inside a clipped area or end with an ellipsis by
    // design are not counted.
    QStringList textOverflows() const;

    static QString panelAddress(const QString &baseUrl, const QString &user,
                                const QString &password);

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void type(const QString &text);
    // Clicks the centre of an item.
    void click(QQuickItem *item);
    void resize(QSize size);
    // Saves a picture of the window as <screens>/<name>-<width>x<height>.png.
    QString grab(const QString &name);

private:
    QTemporaryDir m_home;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
};
