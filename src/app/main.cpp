#include "startup.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <cstdio>

int main(int argc, char *argv[])
{
    // The video item renders through OpenGL: the scene graph must use it too.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Qavora"));
    QGuiApplication::setOrganizationName(QStringLiteral("Qavora"));
    QGuiApplication::setApplicationVersion(QStringLiteral(QAVORA_VERSION));

    Startup::Options options;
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
