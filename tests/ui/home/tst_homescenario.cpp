/*
 * Runs the full application from a fresh installation against the built-in back end and a
 * FakePanel, and drives the home menu with keys and the mouse. The tests share one running
 * application, and Qt Test runs them in declaration order. Each test therefore leaves the home
 * screen with the demo playlist selected, and some rely on where the previous test left the focus.
 * The helpers poll the current screen's name and its focusedTile property, because the screens are
 * QML objects reached only through properties and invoked methods.
 */
#include "apptestharness.h"
#include "fakepanel.h"

#include "l10n/localizationbloc.h"
#include "ui/appcontroller.h"
#include "ui/approot.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

// The real application from a fresh installation: the built-in back end registers the device,
// the home menu answers its keys, and playlists are added, connected and deleted through the
// playlist screens, as a user does it.
class TestHomeScenario : public QObject
{
    Q_OBJECT

    AppTestHarness m_app;
    // The panel is started together with the test object; initTestCase fails the run if it is not
    // running.
    FakePanel m_panel;

    QObject *screen() const { return m_app.currentScreen(); }

    // Polls every 50 ms until the named screen is current or the timeout passes, then waits 150 ms
    // more and checks again. It returns false if the screen is not current at that point.
    bool waitForScreen(const QString &name, int timeout = 30000)
    {
        QElapsedTimer timer;
        timer.start();
        while (m_app.currentScreenName() != name && timer.elapsed() < timeout)
            QTest::qWait(50);
        QTest::qWait(150);
        return m_app.currentScreenName() == name;
    }

    int playlistCount() const { return AppController::instance()->playlists().size(); }

    // Sets the focus through the screen's changeFocus and waits until focusedTile reports the
    // index. The short pause lets the focus settle before keys are pressed.
    void focusHomeTile(int index)
    {
        QMetaObject::invokeMethod(screen(), "changeFocus", Q_ARG(QVariant, index));
        QTRY_VERIFY(screen()->property("focusedTile").toInt() == index);
        QTest::qWait(80);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_panel.isRunning());
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
        // A fresh device has the demo playlist only, which takes it to the home menu.
        QVERIFY(waitForScreen(QStringLiteral("homeScreen")));
        QCOMPARE(playlistCount(), 1);
        QCOMPARE(AppController::instance()->selectedPlaylistId(), QStringLiteral("0"));
    }

    // With no tile focused (-1), the first Right must land on tile 0 instead of moving one step
    // past it.
    void firstArrowOnlyFocusesTheLiveTile()
    {
        QMetaObject::invokeMethod(screen(), "changeFocus", Q_ARG(QVariant, -1));
        m_app.press(Qt::Key_Right);
        QTRY_COMPARE(screen()->property("focusedTile").toInt(), 0);
        m_app.grab(QStringLiteral("home"));
        m_app.resize(QSize(1920, 1080));
        m_app.grab(QStringLiteral("home"));
        m_app.resize(QSize(1280, 720));
    }

    void keyTable_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        // Each row gives a start tile, a key and the expected tile. Rows where the expected tile
        // equals the start are edges where the key does nothing, such as Down from 0 or Right from
        // 5. The moves are not symmetric: Left from 7 goes to 4, not 6.
        const struct { int from; Qt::Key key; int to; } rows[] = {
            {1, Qt::Key_Down, 2}, {3, Qt::Key_Down, 4}, {5, Qt::Key_Down, 6}, {6, Qt::Key_Down, 7},
            {0, Qt::Key_Down, 0}, {2, Qt::Key_Down, 2}, {7, Qt::Key_Down, 7},
            {2, Qt::Key_Up, 1}, {4, Qt::Key_Up, 3}, {6, Qt::Key_Up, 5}, {7, Qt::Key_Up, 6},
            {1, Qt::Key_Up, 1}, {3, Qt::Key_Up, 3}, {5, Qt::Key_Up, 5},
            {0, Qt::Key_Right, 1}, {1, Qt::Key_Right, 3}, {2, Qt::Key_Right, 4},
            {3, Qt::Key_Right, 5}, {4, Qt::Key_Right, 6}, {5, Qt::Key_Right, 5},
            {6, Qt::Key_Right, 6}, {7, Qt::Key_Right, 7},
            {1, Qt::Key_Left, 0}, {2, Qt::Key_Left, 0}, {3, Qt::Key_Left, 1}, {4, Qt::Key_Left, 2},
            {5, Qt::Key_Left, 3}, {6, Qt::Key_Left, 4}, {7, Qt::Key_Left, 4}, {0, Qt::Key_Left, 0},
            {0, Qt::Key_Tab, 1}, {6, Qt::Key_Tab, 7}, {7, Qt::Key_Tab, 7},
        };
        for (const auto &row : rows) {
            // The tag shows the key code in hex; for example, the row Down from 1 is tagged "1 key
            // 1000015".
            QTest::addRow("%d key %x", row.from, int(row.key)) << row.from << int(row.key) << row.to;
        }
    }
    void keyTable()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        focusHomeTile(from);
        m_app.press(Qt::Key(key));
        // A fixed wait followed by a plain compare is used instead of QTRY, so edge rows really
        // check that the focus stays put rather than passing on a passing value.
        QTest::qWait(120);
        QCOMPARE(screen()->property("focusedTile").toInt(), to);
    }

    void escapeAsksAndNoKeepsRunning()
    {
        // Escape from a focused tile must open the exit question and set exitQuestionShown. No
        // must close it and clear the flag without quitting.
        focusHomeTile(2);
        m_app.press(Qt::Key_Escape);
        QTRY_VERIFY(m_app.visibleItem(QStringLiteral("yesNoMessage")));
        QVERIFY(screen()->property("exitQuestionShown").toBool());
        m_app.grab(QStringLiteral("home-exit-question"));
        m_app.click(m_app.visibleItem(QStringLiteral("noButton")));
        QTRY_VERIFY(!m_app.visibleItem(QStringLiteral("yesNoMessage")));
        QVERIFY(!screen()->property("exitQuestionShown").toBool());
        // Enter activates the focused tile again (the playlist screen, next).
    }

    void openingThePlaylistScreen()
    {
        QVERIFY(waitForScreen(QStringLiteral("homeScreen")));
        // Tile 4 opens the playlist screen. close is invoked on that screen directly to get back
        // home.
        focusHomeTile(4);
        m_app.press(Qt::Key_Return);
        QVERIFY(waitForScreen(QStringLiteral("playlistScreen")));
        m_app.grab(QStringLiteral("playlists-demo"));
        m_app.resize(QSize(1920, 1080));
        m_app.grab(QStringLiteral("playlists-demo"));
        m_app.resize(QSize(1280, 720));
        QMetaObject::invokeMethod(screen(), "close");
        QVERIFY(waitForScreen(QStringLiteral("homeScreen")));
    }

    // The mouse works like the keys: hovering focuses a tile, leaving takes the focus off it,
    // a click opens it.
    void hoverAndClick()
    {
        QVERIFY(m_app.waitForScreen(QStringLiteral("homeScreen")));
        QQuickItem *tile = m_app.item(QStringLiteral("tile3"));
        QVERIFY(tile);
        // Mouse moves take window coordinates, so the tile's centre is mapped into the scene
        // first.
        const QPoint centre = tile->mapToScene(QPointF(tile->width() / 2, tile->height() / 2)).toPoint();
        QTest::mouseMove(m_app.window(), centre);
        QTRY_COMPARE(screen()->property("focusedTile").toInt(), 3);
        // The bottom-left corner lies outside every tile, so leaving a tile must reset the focus
        // to -1.
        QTest::mouseMove(m_app.window(), QPoint(5, m_app.window()->height() - 5));
        QTRY_COMPARE(screen()->property("focusedTile").toInt(), -1);
        m_app.click(m_app.item(QStringLiteral("tile4")));
        QVERIFY(m_app.waitForScreen(QStringLiteral("playlistScreen")));
        // The back button closes it again.
        QQuickItem *back = m_app.visibleItem(QStringLiteral("backButton"));
        QVERIFY(back);
        m_app.click(back);
        QVERIFY(m_app.waitForScreen(QStringLiteral("homeScreen")));
    }

    void reloadStartsAgainFromTheSplash()
    {
        // The spy counts navigateSplash, which the Reload tile (6) must emit exactly once before
        // the start-up returns home with the demo playlist selected.
        QSignalSpy splash(AppController::instance(), &AppController::navigateSplash);
        focusHomeTile(6);
        m_app.press(Qt::Key_Return);
        QTRY_COMPARE(splash.count(), 1);
        QVERIFY(m_app.waitForScreen(QStringLiteral("homeScreen")));
        QCOMPARE(AppController::instance()->selectedPlaylistId(), QStringLiteral("0"));
    }

    void switchingTheLanguage()
    {
        QQuickItem *tile = m_app.item(QStringLiteral("tile1"));
        QVERIFY(tile);
        const QString english = tile->property("title").toString();
        // Switching to German must change the tile title, and switching back must restore the
        // English text so the later tests see it.
        AppRoot::instance().localization().selectLanguage(QStringLiteral("de"));
        QTRY_VERIFY(tile->property("title").toString() != english);
        m_app.grab(QStringLiteral("home-german"));
        AppRoot::instance().localization().selectLanguage(QStringLiteral("en"));
        QTRY_COMPARE(tile->property("title").toString(), english);
    }
};

QTEST_MAIN(TestHomeScenario)
#include "tst_homescenario.moc"
