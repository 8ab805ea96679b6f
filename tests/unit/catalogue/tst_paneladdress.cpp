#include "catalogue/paneladdress.h"
#include "catalogue/panellogin.h"
#include "core/models/panelstreamaddress.h"

#include <QDateTime>
#include <QTest>

class TestPanelAddress : public QObject
{
    Q_OBJECT
private slots:
    void derive_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("api");

        QTest::newRow("doubled slash, own port, extra parameter")
                << "http://host:8080//get.php?username=u&password=p&type=m3u"
                << "http://host:8080"
                << "u"
                << "p"
                << "http://host:8080/player_api.php?username=u&password=p";
        QTest::newRow("path prefix keeps its slashes")
                << "http://host/sub/get.php?username=u&password=p"
                << "http://host/sub/"
                << "u"
                << "p"
                << "http://host/sub//player_api.php?username=u&password=p";
        QTest::newRow("default http port dropped")
                << "http://host:80/get.php?username=u&password=p"
                << "http://host"
                << "u"
                << "p"
                << "http://host/player_api.php?username=u&password=p";
        QTest::newRow("default https port dropped")
                << "https://host:443/get.php?username=u&password=p"
                << "https://host"
                << "u"
                << "p"
                << "https://host/player_api.php?username=u&password=p";
        QTest::newRow("upper-case names are not credentials")
                << "http://host/get.php?USERNAME=u&PASSWORD=p"
                << "http://host/get.php?USERNAME=u&PASSWORD=p"
                << ""
                << ""
                << "http://host/get.php?USERNAME=u&PASSWORD=p/player_api.php?username=&password=";
        QTest::newRow("mixed-case names count, empty values skipped")
                << "http://host/get.php?UserName=u&username=&password=p"
                << "http://host"
                << "u"
                << "p"
                << "http://host/player_api.php?username=u&password=p";
        QTest::newRow("playlist form") << "http://host/playlist/u/p/m3u_plus"
                                       << "http://host"
                                       << "u"
                                       << "p"
                                       << "http://host/player_api.php?username=u&password=p";
        QTest::newRow("username without password is tried whole")
                << "http://host/list.m3u?username=u"
                << "http://host/list.m3u?username=u"
                << ""
                << ""
                << "http://host/list.m3u?username=u/player_api.php?username=&password=";
        QTest::newRow("user information and fragment dropped")
                << "http://me:secret@host/get.php?username=u&password=p#top"
                << "http://host"
                << "u"
                << "p"
                << "http://host/player_api.php?username=u&password=p";
        QTest::newRow("encoded password is decoded and encoded again")
                << "http://host/get.php?username=a%20b&password=p%40%2F%23%26x"
                << "http://host"
                << "a b"
                << "p@/#&x"
                << "http://host/player_api.php?username=a%20b&password=p%40%2F%23%26x";
        QTest::newRow("plus stays a plus")
                << "http://host/get.php?username=u&password=a+b"
                << "http://host"
                << "u"
                << "a+b"
                << "http://host/player_api.php?username=u&password=a%2Bb";
    }

    void derive()
    {
        QFETCH(QString, address);
        const PanelAddress result = derivePanelAddress(address);
        QVERIFY(!result.failed);
        QTEST(result.baseUrl, "base");
        QTEST(result.username, "user");
        QTEST(result.password, "password");
        QTEST(result.apiUrl, "api");
    }

    void playlistFormWithoutPasswordFails()
    {
        QVERIFY(derivePanelAddress(QStringLiteral("http://host/playlist/u")).failed);
    }

    void streamAddresses()
    {
        const PanelAddress panel = derivePanelAddress(
                QStringLiteral("http://host/sub/get.php?username=u%20x&password=p%40%2F%23%26"));
        QCOMPARE(PanelStreamAddress::stream(panel.baseUrl, QStringLiteral("live"), panel.username,
                                            panel.password, QStringLiteral("12"),
                                            QStringLiteral("ts")),
                 QStringLiteral("http://host/sub//live/u%20x/p%40%2F%23%26/12.ts"));
        QCOMPARE(PanelStreamAddress::timeshift(panel.baseUrl, panel.username, panel.password,
                                               QStringLiteral("12"),
                                               QDateTime(QDate(2024, 5, 1), QTime(20, 5)), 90),
                 QStringLiteral("http://host/sub//streaming/timeshift.php?username=u%20x&password="
                                "p%40%2F%23%26&stream=12&start=2024-05-01:20-05&duration=90"));
    }

    void loginAnswer_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<QString>("expiry");

        const QString wall = QStringLiteral("2024-05-01 10:00:00");
        const qint64 local = QDateTime::fromString(wall, QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                     .toSecsSinceEpoch();
        const auto answer = [&](const QByteArray &user, const QByteArray &stamp) {
            return "{\"user_info\":" + user + ",\"server_info\":{\"time_now\":\"" + wall.toUtf8()
                    + "\",\"timestamp_now\":" + stamp + "}}";
        };
        const QByteArray ahead = QByteArray::number(local + 3600);
        QTest::newRow("offset and numeric expiry") << answer("{\"exp_date\":1767225600}", ahead)
                                                   << true << qint64(3600) << "1767225600";
        QTest::newRow("timestamp as text, text expiry")
                << answer("{\"exp_date\":\"1767225600\"}", '"' + QByteArray::number(local) + '"')
                << true << qint64(0) << "1767225600";
        QTest::newRow("null expiry is not handed on")
                << answer("{\"exp_date\":null}", ahead) << true << qint64(3600) << QString();
        QTest::newRow("no user_info")
                << QByteArray("{\"server_info\":{}}") << false << qint64(0) << QString();
        QTest::newRow("null server_info") << QByteArray("{\"user_info\":{},\"server_info\":null}")
                                          << false << qint64(0) << QString();
        QTest::newRow("unreadable time_now")
                << QByteArray("{\"user_info\":{},\"server_info\":{\"time_now\":\"soon\","
                              "\"timestamp_now\":1}}")
                << false << qint64(0) << QString();
        QTest::newRow("unreadable timestamp")
                << answer("{}", "\"x\"") << false << qint64(0) << QString();
        QTest::newRow("array") << QByteArray("[]") << false << qint64(0) << QString();
        QTest::newRow("html") << QByteArray("<html>nope</html>") << false << qint64(0) << QString();
    }

    void loginAnswer()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, ok);
        QFETCH(QString, expiry);
        const std::optional<PanelLogin> login = readPanelLoginAnswer(body);
        QCOMPARE(login.has_value(), ok);
        if (!login)
            return;
        QTEST(login->timeOffset, "offset");
        QCOMPARE(login->expiry.value_or(QString()), expiry);
        QCOMPARE(login->expiry.has_value(), !expiry.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPanelAddress)
#include "tst_paneladdress.moc"
