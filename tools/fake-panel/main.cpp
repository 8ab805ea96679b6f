// Runs the fake IPTV panel until interrupted:
//   fake-panel [--port N] [--channels N] [--movies N] [--series N] [--categories N]
//              [--offset SECONDS] [--user U --password P]
// Prints the playlist address to add in the player.
#include "fakepanel.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <csignal>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A fake IPTV panel on 127.0.0.1."));
    parser.addHelpOption();
    const QCommandLineOption port({"p", "port"}, "Port (0: any free one).", "N", "0");
    const QCommandLineOption channels("channels", "Live channels.", "N", "300");
    const QCommandLineOption movies("movies", "Movies.", "N", "200");
    const QCommandLineOption series("series", "Series.", "N", "40");
    const QCommandLineOption categories("categories", "Categories per kind.", "N", "12");
    const QCommandLineOption offset("offset", "Seconds the panel clock is behind.", "S", "0");
    const QCommandLineOption user("user", "Extra account user name.", "U");
    const QCommandLineOption password("password", "Extra account password.", "P");
    parser.addOptions({port, channels, movies, series, categories, offset, user, password});
    parser.process(app);

    FakePanel::Options options;
    options.catalogue.liveChannels = parser.value(channels).toInt();
    options.catalogue.movies = parser.value(movies).toInt();
    options.catalogue.series = parser.value(series).toInt();
    options.catalogue.categoriesPerKind = parser.value(categories).toInt();
    options.clockOffset = parser.value(offset).toLongLong();

    FakePanel panel(options, quint16(parser.value(port).toUInt()));
    if (!panel.isRunning()) {
        QTextStream(stderr) << "Could not start the panel.\n";
        return 1;
    }
    if (parser.isSet(user))
        panel.addAccount(parser.value(user), parser.value(password));
    QTextStream out(stdout);
    out << "Fake panel on " << panel.baseUrl() << "\n"
        << "Panel playlist: " << panel.playlistAddress() << "\n"
        << "M3U playlist:   " << panel.m3uAddress() << "\n"
        << "Stop with Ctrl+C.\n";
    out.flush();
    std::signal(SIGINT, [](int) { QCoreApplication::quit(); });
    std::signal(SIGTERM, [](int) { QCoreApplication::quit(); });
    return app.exec();
}
