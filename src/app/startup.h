#pragma once

#include <QString>
#include <QStringList>

class QQmlApplicationEngine;
class QQuickWindow;

// The program's start-up, step by step. Each step completes before the next begins; the first
// failing step stops start-up with a message, before any window exists.
class Startup
{
public:
    struct Options
    {
        QString envPath = QStringLiteral(":/.env");
        QStringList arguments; // the program's arguments without the program name
    };

    explicit Startup(Options options);

    // Everything up to and including the HTTP settings (no window yet). False with *error set
    // when a step fails.
    bool prepare(QString *error);

    // Loads the interface and registers the window-ready action. Returns the window, or null
    // with *error set.
    QQuickWindow *startInterface(QQmlApplicationEngine &engine, QString *error);

    bool largeDisplay() const { return m_largeDisplay; }

    // Registers every repository's factory in the service registry.
    static void registerServices();

private:
    Options m_options;
    bool m_largeDisplay = false;
};
