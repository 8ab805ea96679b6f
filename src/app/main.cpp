/*
 * Creates the GUI application, picks the video graphics path and names the application, then runs
 * start-up in two steps: prepare(), then loading the interface into a QML engine. If either step
 * fails, its message goes to standard error and the process exits with status 1 before the event
 * loop starts.
 */
#include "playback/mpvplayer.h"
#include "playback/videooutput.h"
#include "startup.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    // The video item renders through OpenGL when the machine has it, else through libmpv's
    // software renderer; the scene graph follows.
    VideoOutput::chooseGraphicsApi();
    // The organisation and application names feed QStandardPaths::AppDataLocation, so they must be
    // set before prepare() asks for the data directory.
    QGuiApplication::setApplicationName(QStringLiteral("Qavora"));
    QGuiApplication::setOrganizationName(QStringLiteral("Qavora"));
    QGuiApplication::setApplicationVersion(QStringLiteral(QAVORA_VERSION));

    Startup::Options options;
    // mid(1) drops the program name.
    options.arguments = app.arguments().mid(1);
    Startup startup(options);

    QString error;
    if (!startup.prepare(&error)) {
        std::fprintf(stderr, "Qavora could not start: %s\n", qPrintable(error));
        return 1;
    }
    QQmlApplicationEngine engine;
    if (!startup.startInterface(engine, &error)) {
        std::fprintf(stderr, "Qavora could not start: %s\n", qPrintable(error));
        return 1;
    }
    return app.exec();
}
