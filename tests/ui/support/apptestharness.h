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
