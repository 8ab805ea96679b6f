// qavora-backend: the service back end (device registration, playlists, parental PIN) as an
// HTTP server.
#include "backend/backendhttpserver.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>
#include <atomic>
#include <csignal>
#include <cstdio>

namespace {

std::atomic_bool stopRequested = false;

void requestStop(int)
{
    stopRequested = true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qavora-backend"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The Qavora service back end."));
    parser.addHelpOption();
    const QCommandLineOption listen({QStringLiteral("l"), QStringLiteral("listen")},
                                    QStringLiteral("Address to listen on."),
                                    QStringLiteral("address"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption port({QStringLiteral("p"), QStringLiteral("port")},
                                  QStringLiteral("Port to listen on; 0 picks a free one."),
                                  QStringLiteral("port"), QStringLiteral("8080"));
    const QCommandLineOption database(
            {QStringLiteral("d"), QStringLiteral("database")},
            QStringLiteral("SQLite file, or postgres://user:password@host:port/name."),
            QStringLiteral("database"), QStringLiteral("qavora-backend.sqlite"));
    const QCommandLineOption latest(
            QStringLiteral("latest-version"),
            QStringLiteral("Newest application version announced to devices."),
            QStringLiteral("version"));
    const QCommandLineOption download(QStringLiteral("download"),
                                      QStringLiteral("Installer address of the newest version "
                                                     "(repeatable, in order of preference)."),
                                      QStringLiteral("address"));
    const QCommandLineOption window(
            QStringLiteral("time-window"),
            QStringLiteral("Seconds a request's signed time may differ from this clock."),
            QStringLiteral("seconds"));
    const QCommandLineOption certificate(QStringLiteral("tls-certificate"),
                                         QStringLiteral("PEM certificate (chain) to serve HTTPS."),
                                         QStringLiteral("file"));
    const QCommandLineOption key(QStringLiteral("tls-key"),
                                 QStringLiteral("PEM private key of the certificate."),
                                 QStringLiteral("file"));
    const QCommandLineOption demo(QStringLiteral("demo-playlist"),
                                  QStringLiteral("Give devices without playlists the empty demo "
                                                 "playlist (served at /demo.m3u)."));
    parser.addOptions({listen, port, database, latest, download, window, certificate, key, demo});
    parser.process(app);

    bool portOk = false;
    const uint portNumber = parser.value(port).toUInt(&portOk);
    if (!portOk || portNumber > 65535) {
        std::fprintf(stderr, "qavora-backend: invalid port %s\n", qPrintable(parser.value(port)));
        return 2;
    }
    BackendConfig config;
    config.latestVersion = parser.value(latest);
    config.downloads = parser.values(download);
    config.offerDemoPlaylist = parser.isSet(demo);
    if (parser.isSet(window)) {
        bool ok = false;
        config.timeWindowSeconds = parser.value(window).toLongLong(&ok);
        if (!ok || config.timeWindowSeconds <= 0) {
            std::fprintf(stderr, "qavora-backend: invalid time window\n");
            return 2;
        }
    }

    if (parser.isSet(certificate) != parser.isSet(key)) {
        std::fprintf(stderr, "qavora-backend: HTTPS needs both --tls-certificate and --tls-key\n");
        return 2;
    }
    BackendHttpServer server;
    QString error;
    if (!server.start(parser.value(database), config, parser.value(listen), quint16(portNumber),
                      &error, {parser.value(certificate), parser.value(key)})) {
        std::fprintf(stderr, "qavora-backend: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("qavora-backend listening on %s\n", qPrintable(server.baseUrl()));
    std::fflush(stdout);

    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [] {
        if (stopRequested)
            QCoreApplication::quit();
    });
    poll.start(200);
    const int code = app.exec();
    server.stop();
    return code;
}
