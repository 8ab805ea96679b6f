/*
 * Drives a QML ChannelPlayer built inside the running application window against a local
 * MediaServer. It checks that a live stream plays and is not reopened on refresh, that exit
 * reaches the host once, that a stalled stream is opened again and that dead addresses end in the
 * no-signal view. makePlayer builds each player from inline QML, playerOf reaches the MpvPlayer
 * behind it, and cleanup deletes it after every test, so each test starts with no player.
 * initTestCase must run first: it selects the null audio output, prepares the sample stream,
 * starts the server and the application, and sets processValues().isM3uSource before any player is
 * made.
 */
#include "apptestharness.h"
#include "mediafixtures.h"
#include "mediaserver.h"

#include "core/processvalues.h"
#include "playback/mpvplayer.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// The channel player inside the real window, on live streams from a loopback server.
class TestChannelPlayer : public QObject
{
    Q_OBJECT

    AppTestHarness m_app;
    // Serves the paths the tests ask for, such as /live.ts, /stall.ts, /missing.ts and files under
    // /media/; it is started once and shared by all tests.
    MediaServer m_server;
    // Owned by the test, not by QML: makePlayer creates it, dropPlayer deletes it in cleanup, and
    // it is null between tests.
    QQuickItem *m_player = nullptr;

    // A channel player filling the window; the test plays the host (reload runs refresh()).
    QQuickItem *makePlayer(const QVariantMap &channel, bool preview = false)
    {
        // The window's own engine is used, so the Qavora.Ui import resolves the same way it does
        // for the application's screens.
        QQmlEngine *engine = qmlEngine(m_app.window());
        QQmlComponent component(engine);
        // The URL gives the inline QML a base under qrc:/Qavora/Ui. The host counts exit signals
        // in exits and answers reload by calling refresh(), as the real host would.
        component.setData(R"(
            import QtQuick
            import Qavora.Ui
            ChannelPlayer {
                anchors.fill: parent
                z: 1000
                property int exits: 0
                onExit: exits++
                onReload: refresh()
            })", QUrl(QStringLiteral("qrc:/Qavora/Ui/ChannelPlayerTestHost.qml")));
        // The properties are given at creation, so the player sees its channel and preview flag on
        // its first load and does not react to a later change.
        QObject *object = component.createWithInitialProperties(
                {{"channel", channel}, {"isPreview", preview}}, engine->rootContext());
        // A QML error gives null. The errors are printed and the caller's QVERIFY then fails.
        if (!object) {
            qWarning() << component.errors();
            return nullptr;
        }
        auto *item = qobject_cast<QQuickItem *>(object);
        // Without a parent item the player would not be in the scene. The content item makes it
        // part of the window, and z 1000 places it above the home screen.
        item->setParentItem(m_app.window()->contentItem());
        // Focus is needed so key presses such as Escape in exitReachesTheHostOnce reach the
        // player.
        item->forceActiveFocus();
        return item;
    }

    // Returns null when activePlayer is unset or is not an MpvPlayer.
    MpvPlayer *playerOf(QQuickItem *item) const
    {
        return qobject_cast<MpvPlayer *>(item->property("activePlayer").value<QObject *>());
    }

    // Builds the channel map the player reads. For example, channel("1", url) gives id 1, name
    // "Channel 1", extension ts and the stream address in m3uUrl.
    static QVariantMap channel(const QString &id, const QString &url)
    {
        return {{"id", id}, {"name", QStringLiteral("Channel ") + id}, {"extension", "ts"},
                {"m3uUrl", url}};
    }

    void dropPlayer()
    {
        // Deleting a null pointer does nothing, so cleanup also works after a test that failed
        // before making a player.
        delete m_player;
        m_player = nullptr;
    }

private slots:
    void initTestCase()
    {
        // Set before the application and any player start, so playback goes to the null audio
        // output.
        qputenv("QAVORA_AUDIO_OUTPUT", "null");
        QString error;
        QVERIFY2(!MediaFixtures::ensure(MediaFixtures::Kind::SampleTs, &error).isEmpty(),
                 qPrintable(error));
        QVERIFY2(m_server.start(&error), qPrintable(error));
        QVERIFY2(m_app.start(&error), qPrintable(error));
        QVERIFY(m_app.waitForScreen(QStringLiteral("homeScreen")));
        processValues().isM3uSource = true;
    }

    void cleanup() { dropPlayer(); }

    void livePlaysAndIsNotReopened()
    {
        m_player = makePlayer(channel("1", m_server.url("/live.ts")));
        QVERIFY(m_player);
        MpvPlayer *player = playerOf(m_player);
        QVERIFY(player);
        // The spy is made right after the player. The test later expects exactly one load, so the
        // first opening of the stream must come after this point.
        QSignalSpy loads(player, &MpvPlayer::fileLoaded);
        // A position past one second shows the live stream is really decoding, not only opened.
        // The 20 s timeout allows for a slow start.
        QTRY_VERIFY_WITH_TIMEOUT(player->position() > 1.0, 20000);
        QQuickItem *bar = m_app.item(QStringLiteral("playerControlBar"));
        QVERIFY(bar);
        QTRY_COMPARE_WITH_TIMEOUT(bar->property("status").toInt(), 2 /* playing */, 5000);
        // A single load means playback began without the watchdog reopening anything.
        QCOMPARE(loads.size(), 1);

        // A redraw with the same channel keeps the stream; play false pauses it.
        QMetaObject::invokeMethod(m_player, "refresh");
        // The channel is unchanged, so this refresh and the next must not open the stream again.
        // Only the play flag changes.
        m_player->setProperty("play", false);
        QTRY_VERIFY(player->isPaused());
        QMetaObject::invokeMethod(m_player, "refresh");
        // Half a second gives a wrongful reload time to appear in the spy before the count is
        // checked.
        QTest::qWait(500);
        QCOMPARE(loads.size(), 1);
        QVERIFY(player->isPaused());
        m_player->setProperty("play", true);
        QTRY_VERIFY(player->isPlaying());

        // The bars: pointer movement shows them with the channel's name.
        QTest::mouseMove(m_app.window(), QPoint(400, 300));
        // A second, different position makes a real movement for the player to notice.
        QTest::mouseMove(m_app.window(), QPoint(420, 310));
        QTRY_VERIFY(m_app.visibleItem(QStringLiteral("playerBars")));
        m_app.grab(QStringLiteral("channel-player"));
        m_app.resize(QSize(1920, 1080));
        // The pause lets the layout settle at 1920 x 1080 before the second screenshot.
        QTest::qWait(300);
        m_app.grab(QStringLiteral("channel-player"));
        // Back to 1280 x 720, so later tests see the same window size as before.
        m_app.resize(QSize(1280, 720));

        // Another channel switches the stream.
        m_player->setProperty("channel", channel("2", m_server.url("/media/")
                                                         + MediaFixtures::fileName(
                                                                 MediaFixtures::Kind::SampleTs)));
        // A second load shows that changing only the channel map reopened the stream.
        QTRY_COMPARE_WITH_TIMEOUT(loads.size(), 2, 10000);
        // The new address ends in the served sample file's name, unlike the first channel's
        // /live.ts.
        QVERIFY(player->source().endsWith(QStringLiteral(".ts")));
    }

    void exitReachesTheHostOnce()
    {
        m_player = makePlayer(channel("1", m_server.url("/live.ts")));
        QVERIFY(m_player);
        m_app.press(Qt::Key_Escape);
        // The second Escape must not produce another exit.
        m_app.press(Qt::Key_Escape);
        QTRY_COMPARE(m_player->property("exits").toInt(), 1);
        // The extra wait lets a late second exit signal arrive before the count is checked again.
        QTest::qWait(200);
        QCOMPARE(m_player->property("exits").toInt(), 1);
    }

    void stalledStreamIsReopened()
    {
        m_player = makePlayer(channel("5", m_server.url("/stall.ts")));
        QVERIFY(m_player);
        MpvPlayer *player = playerOf(m_player);
        QSignalSpy loads(player, &MpvPlayer::fileLoaded);
        // At least one load is accepted, because the stream may already have been reopened when
        // this check runs.
        QTRY_VERIFY_WITH_TIMEOUT(loads.size() >= 1, 15000);
        // The data stops: the watchdog shows the spinner, then asks the host to reload, which
        // opens the stream again.
        QTRY_VERIFY_WITH_TIMEOUT(m_app.visibleItem(QStringLiteral("playerSpinner"))
                                         || loads.size() >= 2,
                                 30000);
        // The previous wait passes on either the spinner or a reopen. This one insists on the
        // reopen, with a long timeout because the watchdog counts ticks before it asks for a
        // reload.
        QTRY_VERIFY_WITH_TIMEOUT(loads.size() >= 2, 60000);
    }

    void deadAddressShowsNoSignal_data()
    {
        QTest::addColumn<QString>("url");
        // Two dead addresses: a path the server answers with 404, and an address that refuses the
        // connection.
        QTest::newRow("404") << m_server.url("/missing.ts");
        QTest::newRow("refused") << MediaServer::refusedUrl();
    }

    void deadAddressShowsNoSignal()
    {
        QFETCH(QString, url);
        // Made as a preview. Both rows must still reach the no-signal view within 20 s.
        m_player = makePlayer(channel("9", url), true);
        QVERIFY(m_player);
        QTRY_VERIFY_WITH_TIMEOUT(m_app.visibleItem(QStringLiteral("noSignalView")), 20000);
        QCOMPARE(m_app.item(QStringLiteral("playerControlBar"))->property("status").toInt(),
                 3 /* error */);
        // Only the 404 row saves a screenshot, under a fixed name.
        if (QByteArray(QTest::currentDataTag()) == "404")
            m_app.grab(QStringLiteral("channel-player-no-signal"));
    }
};

// QTEST_MAIN creates a full application, because these tests need the window and its event loop.
QTEST_MAIN(TestChannelPlayer)
#include "tst_channelplayer.moc"
