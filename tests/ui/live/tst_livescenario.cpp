/*
 * Runs a Qt Test suite that starts the application under a harness and adds a playlist that points
 * at a fake panel serving a generated catalogue. It then drives the live channels browser through
 * key presses, mouse gestures and direct QML method calls. The harness and panel members live
 * across all test functions, so each test opens the browser with openLive, moves it to a known
 * place with setPlace, acts, and then checks properties of the browser, its view model and the
 * host, plus the request paths the panel recorded. The helpers look items and properties up by
 * name on each call, so they always read the current QML objects. The keys test is table-driven:
 * each row gives a view mode, a start place and one key, and lists the category, channel, zone,
 * full-screen and opened state expected afterwards.
 */
#include "apptestharness.h"
#include "fakepanel.h"
#include "mediafixtures.h"

#include "catalogue/contentbloc.h"
#include "core/processvalues.h"
#include "core/serviceregistry.h"
#include "storage/storagerepository.h"
#include "ui/approot.h"

#include <QAbstractItemModel>
#include <QDateTime>
#include <QQuickItem>
#include <QTest>

// Live television against the fake panel, driven by keys and the mouse as a user does it: the
// contents host, the live channels browser with its preview and full-screen player, the
// parental gates, catch-up through the timeshift address, and damaged catalogue entries.
class TestLiveScenario : public QObject
{
    Q_OBJECT

    AppTestHarness m_app;
    // The panel options come from a lambda that is invoked at once. The audio variable is set
    // while this member is constructed, which is before initTestCase starts the application.
    FakePanel m_panel {[] {
        FakePanel::Options options;
        options.catalogue.liveChannels = 40;
        options.catalogue.categoriesPerKind = 8; // the seventh is adult, the eighth empty
        options.catalogue.liveOddities = true;
        // Channels stream a real ten-second TS, so the preview really plays.
        qputenv("QAVORA_AUDIO_OUTPUT", "null");
        // The file returned by the media fixture becomes the stream the panel serves for every
        // live channel request checked below.
        options.streamFile = MediaFixtures::ensure(MediaFixtures::Kind::SampleTs);
        return options;
    }()};
    // Records the mode last passed to openLive, so keys() reopens the browser only when a row asks
    // for the other mode.
    bool m_grid = false;

    // Items are found by objectName on every call. live() returns null when the host shows another
    // content type, which hostSwitchesTypes checks.
    QQuickItem *host() const { return m_app.item(QStringLiteral("contentsScreen")); }
    QQuickItem *live() const { return m_app.item(QStringLiteral("channelsScreen")); }
    // vm() and the helpers after it dereference live() without a check, so they may only be used
    // while the channels browser is present.
    QObject *vm() const { return live()->property("model").value<QObject *>(); }
    QAbstractItemModel *model(const char *name) const
    {
        // The name is a property of the view model; this file reads the "channels" and
        // "categories" models.
        return vm()->property(name).value<QAbstractItemModel *>();
    }
    int cat() const { return live()->property("cat").toInt(); }
    // A value of -1 means no channel is selected, as several keys rows expect.
    int ch() const { return live()->property("ch").toInt(); }
    // True when the channel column, not the category column, is the active zone.
    bool zoneChannel() const { return !live()->property("categoryZoneActive").toBool(); }
    bool fullScreen() const { return live()->property("fullScreen").toBool(); }
    bool opened() const { return host()->property("channelCategoryOpened").toBool(); }

    // Collects one role of every row as strings, in model order, so lists of ids can be compared
    // whole.
    QStringList column(const char *modelName, const char *role) const
    {
        QAbstractItemModel *m = model(modelName);
        // The role number is looked up from its name. If the name is missing, QHash::key returns
        // 0, which is Qt::DisplayRole.
        const int r = m->roleNames().key(role);
        QStringList out;
        for (int i = 0; i < m->rowCount(); ++i)
            out << m->index(i, 0).data(r).toString();
        return out;
    }
    QStringList channelIds() const { return column("channels", "channelId"); }
    QStringList categoryIds() const { return column("categories", "categoryId"); }
    // Returns -1 when the id is not listed.
    int categoryPosition(const QString &id) const { return int(categoryIds().indexOf(id)); }
    // Turns a generator index into the string id that the models' id roles are compared against,
    // so tests can name generated entries by index.
    static QString liveCategory(int index) { return QString::number(CatalogueGenerator::categoryId('l', index)); }
    static QString channel(int index) { return QString::number(CatalogueGenerator::channelId(index)); }

    // Plain substring match over every request recorded since the last clearRequests. Tests clear
    // first so that older traffic cannot satisfy the check.
    bool requested(const QString &part) const
    {
        for (const QString &request : m_panel.requests())
            if (request.contains(part))
                return true;
        return false;
    }

    // Forwards to a QML function taking untyped parameters, so values travel as QVariant. The
    // overload is chosen by which arguments are valid: a default QVariant counts as absent, and b
    // is ignored when a is absent. A failed QVERIFY here returns only from this helper; the
    // failure is still recorded for the test.
    void call(QObject *target, const char *method, QVariant a = {}, QVariant b = {})
    {
        if (!a.isValid())
            QVERIFY(QMetaObject::invokeMethod(target, method));
        else if (!b.isValid())
            QVERIFY(QMetaObject::invokeMethod(target, method, Q_ARG(QVariant, a)));
        else
            QVERIFY(QMetaObject::invokeMethod(target, method, Q_ARG(QVariant, a), Q_ARG(QVariant, b)));
    }

    // Home -> live TV tile, in list or grid mode.
    void openLive(bool grid)
    {
        // Pressing the tile needs the home screen, so an already open contents host is left first.
        if (m_app.currentScreenName() == QLatin1String("contentsScreen"))
            closeLive();
        // The view mode is stored before the tile is pressed, so the browser opened next uses the
        // wanted list or grid layout.
        service<StorageRepository>().saveCoreData(QStringLiteral("content-category-view-mode"),
                                                 grid ? QStringLiteral("grid") : QStringLiteral("list"));
        m_grid = grid;
        QObject *home = m_app.currentScreen();
        // Focus goes to home tile 0, the live TV tile. The short wait lets focus settle before
        // Return is pressed.
        QVERIFY(QMetaObject::invokeMethod(home, "changeFocus", Q_ARG(QVariant, 0)));
        QTest::qWait(100);
        m_app.press(Qt::Key_Return);
        QVERIFY(m_app.waitForScreen(QStringLiteral("contentsScreen")));
        // Entry counts as complete once the browser has focus and a channel preview replaced the
        // "none" id.
        QTRY_VERIFY(live() && live()->hasActiveFocus());
        QTRY_VERIFY(vm()->property("previewId").toString() != QLatin1String("none"));
    }

    void closeLive()
    {
        // goBack on the host returns to the home screen.
        call(host(), "goBack");
        QVERIFY(m_app.waitForScreen(QStringLiteral("homeScreen")));
    }

    // Puts the browser in a known place: category cat, and in the channel zone channel ch.
    void setPlace(bool open, bool channelZone, int category, int channelIndex)
    {
        // Full screen is left first so that the selections below act on the browser, not on the
        // player.
        if (fullScreen())
            call(live(), "exitFullScreen");
        // The opened flag is set here and set again after the selections, so the requested value
        // holds whatever selecting did to it.
        host()->setProperty("channelCategoryOpened", open);
        // Selecting the selected category again changes nothing; pass by another one.
        if (cat() == category)
            call(live(), "selectCategory", category == 0 ? 1 : 0, true);
        // Afterwards the test waits until the browser's own index reports the category.
        call(live(), "selectCategory", category, true);
        QTRY_COMPARE(cat(), category);
        if (channelZone) {
            // A channelIndex of -1 leaves the channel unselected and only switches the zone.
            // Selecting a channel may enter full screen, which is left again here.
            if (channelIndex >= 0) {
                call(live(), "selectChannel", channelIndex);
                QTRY_COMPARE(ch(), channelIndex);
                if (fullScreen())
                    call(live(), "exitFullScreen");
            }
            // The zone flag is written after any channel selection, so the channel zone holds at
            // the end.
            live()->setProperty("categoryZoneActive", false);
        }
        host()->setProperty("channelCategoryOpened", open);
        // A short pause lets bindings settle; the browser must hold focus before a key is sent.
        QTest::qWait(120);
        QTRY_VERIFY(live()->hasActiveFocus());
    }

    // The prompt is a popup; its OK button stands for it.
    QQuickItem *lockPrompt() const { return m_app.visibleItem(QStringLiteral("pinOk")); }

private slots:
    void initTestCase()
    {
        // Setup order: the panel must be up, the app started and on home, then the playlist added
        // with the panel's address and credentials. The wait allows up to 30 seconds for channels
        // to reach the content state.
        QVERIFY(m_panel.isRunning());
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
        QVERIFY(m_app.waitForScreen(QStringLiteral("homeScreen")));
        QVERIFY2(m_app.addPlaylist(QStringLiteral("Panel"),
                                   AppTestHarness::panelAddress(m_panel.baseUrl(), "user", "pass"),
                                   QStringLiteral("xc"), &error),
                 qPrintable(error));
        QTRY_VERIFY_WITH_TIMEOUT(!AppRoot::instance().content().state().channels.isEmpty(), 30000);
    }

    // Home tile -> live -> a channel previews -> Enter again -> full screen -> Escape -> it is
    // among the recently viewed.
    void typicalRoad()
    {
        // Requests are cleared so that the stream checks below see only this test's traffic.
        m_panel.clearRequests();
        openLive(false);
        // Entering previews the first channel of "all" (the second category) at once.
        QCOMPARE(vm()->property("selectedCategoryId").toString(), QStringLiteral("all"));
        QCOMPARE(vm()->property("previewId").toString(), channel(0));
        // The live stream path is /live/user/pass/ followed by the channel id and ".ts".
        QTRY_VERIFY(requested(QStringLiteral("/live/user/pass/") + channel(0) + ".ts"));
        // The preview plays: the shared player's position moves on.
        QObject *player = host()->findChild<QObject *>(QStringLiteral("sharedPlayer"));
        QVERIFY(player);
        QTRY_VERIFY_WITH_TIMEOUT(player->property("position").toDouble() > 0.5, 15000);
        // A non-empty programme list shows that the guide for the previewed channel loaded.
        QTRY_VERIFY(!vm()->property("shownPrograms").toList().isEmpty());
        m_app.grab(QStringLiteral("live-list"));

        // Right enters the channel column on that same channel: full screen at once.
        m_app.press(Qt::Key_Right);
        QTRY_VERIFY(fullScreen());
        // The top bar is hidden during full screen and visible again after Escape.
        QVERIFY(!m_app.item(QStringLiteral("topBar"))->isVisible());
        m_app.grab(QStringLiteral("live-fullscreen"));
        m_app.press(Qt::Key_Escape);
        QTRY_VERIFY(!fullScreen());
        QTRY_VERIFY(m_app.item(QStringLiteral("topBar"))->isVisible());

        // Down moves the preview from channel 0 to channel 1, and the panel must see a request for
        // that stream.
        m_app.press(Qt::Key_Down);
        QTRY_COMPARE(vm()->property("previewId").toString(), channel(1));
        QTRY_VERIFY(requested(QStringLiteral("/live/user/pass/") + channel(1) + ".ts"));
        // Return on the channel already previewed goes full screen, like the "enter on the
        // previewed one" row of keys.
        m_app.press(Qt::Key_Return);
        QTRY_VERIFY(fullScreen());
        m_app.press(Qt::Key_Escape);
        QTRY_VERIFY(!fullScreen());
        QCOMPARE(m_app.currentScreenName(), QStringLiteral("contentsScreen"));

        // Left goes back to the categories; up to "Recently Viewed" (position 0).
        m_app.press(Qt::Key_Left);
        QTRY_VERIFY(!zoneChannel());
        m_app.press(Qt::Key_Up);
        QTRY_COMPARE(vm()->property("selectedCategoryId").toString(), QStringLiteral("recent"));
        // Both channels were watched full screen; the newest comes first, so channel 1 precedes
        // channel 0.
        QTRY_COMPARE(channelIds(), (QStringList {channel(1), channel(0)}));
        // Escape from the browser leaves the host and clears the live selection.
        m_app.press(Qt::Key_Escape);
        QVERIFY(m_app.waitForScreen(QStringLiteral("homeScreen")));
        // Leaving resets the selected category index in the content state to -1.
        QCOMPARE(AppRoot::instance().content().state().selectedChannelCategoryIndex, -1);
    }

    void keys_data()
    {
        // Columns: list or grid mode, opened flag and zone at the start, start category and
        // channel, the key, then the expected category, channel, zone, full-screen flag and opened
        // flag. A channel of -1 means none is selected.
        QTest::addColumn<bool>("grid");
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("channelZone");
        QTest::addColumn<int>("fromCat");
        QTest::addColumn<int>("fromCh");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("toCat");
        QTest::addColumn<int>("toCh");
        QTest::addColumn<bool>("toChannelZone");
        QTest::addColumn<bool>("toFull");
        QTest::addColumn<bool>("toOpen");

        // Categories: recent, all, favorites, then the panel's seven (positions 3 to 9).
        const int last = 9;
        QTest::newRow("list cat: down") << false << false << false << 3 << -1 << int(Qt::Key_Down) << 4 << -1 << false << false << false;
        QTest::newRow("list cat: up") << false << false << false << 3 << -1 << int(Qt::Key_Up) << 2 << -1 << false << false << false;
        QTest::newRow("list cat: up on the first") << false << false << false << 0 << -1 << int(Qt::Key_Up) << 0 << -1 << false << false << false;
        QTest::newRow("list cat: down on the last") << false << false << false << last << -1 << int(Qt::Key_Down) << last << -1 << false << false << false;
        QTest::newRow("list cat: left does nothing") << false << false << false << 3 << -1 << int(Qt::Key_Left) << 3 << -1 << false << false << false;
        // Right from the category column enters the channel column on channel 0.
        QTest::newRow("list cat: right into channels") << false << false << false << 4 << -1 << int(Qt::Key_Right) << 4 << 0 << true << false << false;
        QTest::newRow("list ch: down") << false << false << true << 3 << 1 << int(Qt::Key_Down) << 3 << 2 << true << false << false;
        QTest::newRow("list ch: up") << false << false << true << 3 << 1 << int(Qt::Key_Up) << 3 << 0 << true << false << false;
        QTest::newRow("list ch: up on the first") << false << false << true << 3 << 0 << int(Qt::Key_Up) << 3 << 0 << true << false << false;
        // The category is already the selected one: the channel position stays.
        QTest::newRow("list ch: left back to categories") << false << false << true << 5 << 1 << int(Qt::Key_Left) << 5 << 1 << false << false << false;
        QTest::newRow("list ch: right does nothing") << false << false << true << 3 << 1 << int(Qt::Key_Right) << 3 << 1 << true << false << false;
        QTest::newRow("list ch: enter on the previewed one") << false << false << true << 3 << 1 << int(Qt::Key_Return) << 3 << 1 << true << true << false;
        // Escape in list mode leaves the host; keys() returns before the expected values of -1 are
        // checked.
        QTest::newRow("list ch: escape leaves") << false << false << true << 3 << 1 << int(Qt::Key_Escape) << -1 << -1 << false << false << false;
        // Grid rows hold three tiles here: Down moves 3 to 6 and Up moves 3 to 0. From 8, Down
        // would reach 11, beyond 9, so it stays at 8.
        QTest::newRow("grid cat: down a row") << true << false << false << 3 << -1 << int(Qt::Key_Down) << 6 << -1 << false << false << false;
        QTest::newRow("grid cat: down past the end") << true << false << false << 8 << -1 << int(Qt::Key_Down) << 8 << -1 << false << false << false;
        QTest::newRow("grid cat: up a row") << true << false << false << 3 << -1 << int(Qt::Key_Up) << 0 << -1 << false << false << false;
        QTest::newRow("grid cat: right") << true << false << false << 3 << -1 << int(Qt::Key_Right) << 4 << -1 << false << false << false;
        QTest::newRow("grid cat: left") << true << false << false << 3 << -1 << int(Qt::Key_Left) << 2 << -1 << false << false << false;
        QTest::newRow("grid cat: left on the first") << true << false << false << 0 << -1 << int(Qt::Key_Left) << 0 << -1 << false << false << false;
        // Return opens the tile: the zone switches to channels and opened becomes true, but no
        // channel is chosen yet.
        QTest::newRow("grid cat: enter opens") << true << false << false << 4 << -1 << int(Qt::Key_Return) << 4 << -1 << true << false << true;
        // In an opened grid category with no channel selected, Down lands on channel 0, while Up
        // stays at -1.
        QTest::newRow("grid open: down onto the first channel") << true << true << true << 4 << -1 << int(Qt::Key_Down) << 4 << 0 << true << false << true;
        QTest::newRow("grid open: up before the first") << true << true << true << 4 << -1 << int(Qt::Key_Up) << 4 << -1 << true << false << true;
        QTest::newRow("grid open: down") << true << true << true << 4 << 0 << int(Qt::Key_Down) << 4 << 1 << true << false << true;
        QTest::newRow("grid open: right does nothing") << true << true << true << 4 << 0 << int(Qt::Key_Right) << 4 << 0 << true << false << true;
        // Escape closes the opened category rather than leaving the host: the zone returns to
        // categories and channel 0 stays selected.
        QTest::newRow("grid open: escape closes the category") << true << true << true << 4 << 0 << int(Qt::Key_Escape) << 4 << 0 << false << false << false;
    }

    void keys()
    {
        QFETCH(bool, grid);
        QFETCH(bool, open);
        QFETCH(bool, channelZone);
        QFETCH(int, fromCat);
        QFETCH(int, fromCh);
        QFETCH(int, key);
        QFETCH(int, toCat);
        QFETCH(int, toCh);
        QFETCH(bool, toChannelZone);
        QFETCH(bool, toFull);
        QFETCH(bool, toOpen);

        // Rows share one browser session. It is reopened only when an Escape row returned home or
        // when the row's mode differs.
        if (m_app.currentScreenName() != QLatin1String("contentsScreen") || m_grid != grid)
            openLive(grid);
        QCOMPARE(categoryIds().size(), 10);
        setPlace(open, channelZone, fromCat, fromCh);
        QCOMPARE(zoneChannel(), channelZone);

        // The key is stored in the table as an int and cast back to Qt::Key.
        m_app.press(Qt::Key(key));
        QTest::qWait(150);
        // An Escape with no category opened leaves for home, so the place checks do not apply.
        if (key == Qt::Key_Escape && !open) {
            QVERIFY(m_app.waitForScreen(QStringLiteral("homeScreen")));
            return;
        }
        QTRY_COMPARE(cat(), toCat);
        QTRY_COMPARE(ch(), toCh);
        QCOMPARE(zoneChannel(), toChannelZone);
        QCOMPARE(fullScreen(), toFull);
        QCOMPARE(opened(), toOpen);
        // Full screen is left so that the next row starts from the browser.
        if (fullScreen())
            m_app.press(Qt::Key_Escape);
        QTRY_VERIFY(!fullScreen());
    }

    void gridViews()
    {
        openLive(true);
        // In grid mode the category tiles show and the preview pane stays hidden until a category
        // is opened.
        QVERIFY(m_app.item(QStringLiteral("categoryGrid"))->isVisible());
        QVERIFY(!m_app.item(QStringLiteral("previewPane"))->isVisible());
        m_app.grab(QStringLiteral("live-grid"));
        // Typing filters the tiles while no category is opened.
        host()->setProperty("topBarIndex", 4);
        QQuickItem *search = m_app.item(QStringLiteral("searchInput"));
        search->forceActiveFocus();
        m_app.type(QStringLiteral("sport"));
        // Filtering by "sport" leaves only the generated live category with index 3.
        QTRY_COMPARE(categoryIds(), (QStringList {liveCategory(3)}));
        // After the filter only one tile is left, so position 0 is that category.
        call(live(), "selectCategory", 0, false); // a click opens it
        QTRY_VERIFY(opened());
        QTRY_VERIFY(m_app.item(QStringLiteral("previewPane"))->isVisible());
        // Inside the opened category the text filters the channels instead.
        QTRY_VERIFY(channelIds().isEmpty());
        m_app.grab(QStringLiteral("live-grid-opened"));
        closeLive();
        // Leaving the host clears the search text in the content state.
        QCOMPARE(AppRoot::instance().content().state().searchTitle, QString());
    }

    void adultGates_data()
    {
        QTest::addColumn<bool>("parental");
        QTest::addColumn<bool>("enterPin");
        QTest::newRow("parental control off: no prompt") << false << false;
        QTest::newRow("on, cancelled: selection unchanged") << true << false;
        QTest::newRow("on, right PIN: selected, channels not asked again") << true << true;
    }

    void adultGates()
    {
        QFETCH(bool, parental);
        QFETCH(bool, enterPin);
        // The process-wide flag is set for this row and reset before the end, so later tests run
        // with parental control off.
        processValues().parentalControlEnabled = parental;
        openLive(false);
        // The category with generated index 6 must come after the three fixed ones. The test
        // starts on the one above it and presses Down to move onto it.
        const int adult = categoryPosition(liveCategory(6));
        QVERIFY(adult > 3);
        setPlace(false, false, adult - 1, -1);
        m_app.press(Qt::Key_Down);
        if (!parental) {
            QTRY_COMPARE(cat(), adult);
            QVERIFY(!lockPrompt());
        } else {
            QTRY_VERIFY(lockPrompt());
            if (enterPin) {
                // The test types this PIN into the prompt and confirms it with Return.
                m_app.type(QStringLiteral("5937"));
                m_app.press(Qt::Key_Return);
                QTRY_COMPARE(cat(), adult);
                QTRY_VERIFY(!lockPrompt());
                // Inside the unlocked adult category, channels open without a prompt.
                QTRY_VERIFY(live()->hasActiveFocus());
                // Right enters the channel column on channel 0. The 200 ms wait gives a prompt
                // time to appear before its absence is checked.
                m_app.press(Qt::Key_Right);
                QTRY_COMPARE(ch(), 0);
                QTest::qWait(200);
                QVERIFY(!lockPrompt());
            } else {
                // Cancel is clicked by mouse. Afterwards the selection must still be the category
                // above the adult one.
                QQuickItem *cancel = m_app.visibleItem(QStringLiteral("pinCancel"));
                QVERIFY(cancel);
                m_app.click(cancel);
                QTRY_VERIFY(!lockPrompt());
                QTest::qWait(100);
                QCOMPARE(cat(), adult - 1);
            }
        }
        // A view inside an adult category is not recorded while parental control is on.
        if (parental && enterPin) {
            // The previewed channel is watched full screen, yet it must not appear in the watched
            // channel list.
            const QString id = vm()->property("previewId").toString();
            call(live(), "enterFullScreen");
            QTest::qWait(200);
            QVERIFY(!service<StorageRepository>().getWatchedContents(ContentsType::channel).contains(id));
            call(live(), "exitFullScreen");
        }
        processValues().parentalControlEnabled = false;
        closeLive();
    }

    void catchUp()
    {
        openLive(false);
        // Channel 0 has an archive: its three programmes before now can be played again.
        QCOMPARE(vm()->property("previewId").toString(), channel(0));
        // Cleared so that the timeshift check matches only the catch-up request.
        m_panel.clearRequests();
        m_app.click(m_app.visibleItem(QStringLiteral("catchUpButton")));
        QVERIFY(m_app.waitForScreen(QStringLiteral("catchUpScreen")));
        QQuickItem *screen = m_app.item(QStringLiteral("catchUpScreen"));
        // The preview stops playing while the catch-up screen is shown; it must play again after
        // returning, which is checked near the end.
        QCOMPARE(live()->property("playPreview").toBool(), false);
        QTRY_VERIFY(screen->property("dayCount").toInt() > 0);
        m_app.grab(QStringLiteral("catchup"));

        // Find an archived programme and a live one among the days.
        int archivedDay = -1, archivedIndex = -1, plainDay = -1, plainIndex = -1;
        // Each day is selected in turn and its programme list copied from the content state. The
        // first archived programme and the first one without archive are kept; earlier days win
        // because only unset slots (-1) are filled.
        for (int d = 0; d < screen->property("dayCount").toInt(); ++d) {
            call(screen, "selectDay", d);
            QTest::qWait(80);
            const auto programs = *AppRoot::instance().content().state().programs;
            for (int i = 0; i < programs.size(); ++i) {
                if (programs[i].hasArchive && archivedDay < 0)
                    archivedDay = d, archivedIndex = i;
                if (!programs[i].hasArchive && plainDay < 0)
                    plainDay = d, plainIndex = i;
            }
        }
        QVERIFY(archivedDay >= 0 && plainDay >= 0);

        // Keys: the day, Tab into the programmes, down to the archived one, Enter.
        call(screen, "selectDay", archivedDay);
        QTest::qWait(80);
        // Tab moves focus into the programme list at index 0, so archivedIndex presses of Down
        // reach the archived programme; the screen's p property confirms it.
        m_app.press(Qt::Key_Tab);
        for (int i = 0; i < archivedIndex; ++i)
            m_app.press(Qt::Key_Down);
        QTRY_COMPARE(screen->property("p").toInt(), archivedIndex);
        // The programme is copied before Return, as the state may change once playback starts.
        const ProgramModel program = (*AppRoot::instance().content().state().programs)[archivedIndex];
        m_app.press(Qt::Key_Return);
        QVERIFY(m_app.waitForScreen(QStringLiteral("catchUpPlayerScreen")));
        // The guide timestamp minus the panel's clock offset gives the programme start in seconds
        // since the epoch. It is formatted in local time, so hour 14 and minute 05 end in
        // ":14-05".
        const QDateTime start = QDateTime::fromSecsSinceEpoch(program.startTimestamp.toLongLong()
                                                              - m_panel.clockOffset());
        // The expected timeshift request carries the credentials, the channel id, the formatted
        // start and a fixed duration of 60.
        const QString expected = QStringLiteral("/streaming/timeshift.php?username=user&password=pass&stream=")
                + channel(0) + "&start=" + start.toString(QStringLiteral("yyyy-MM-dd:HH-mm"))
                + "&duration=60";
        // On a timeout the failure message lists every request the panel saw, one per line.
        QTRY_VERIFY2_WITH_TIMEOUT(requested(expected), qPrintable(m_panel.requests().join('\n')), 10000);
        // Leaving a programme asks whether to stop playback.
        m_app.press(Qt::Key_Escape);
        QTRY_VERIFY(m_app.visibleItem(QStringLiteral("yesButton")));
        m_app.click(m_app.visibleItem(QStringLiteral("yesButton")));
        QVERIFY(m_app.waitForScreen(QStringLiteral("catchUpScreen")));

        // A programme without archive: the toast, nothing opens.
        call(screen, "selectDay", plainDay);
        QTest::qWait(80);
        call(screen, "onClickProgram", plainIndex);
        QTRY_VERIFY(m_app.visibleItem(QStringLiteral("toast")));
        QCOMPARE(m_app.visibleItem(QStringLiteral("toast"))->property("message").toString(),
                 QStringLiteral("Unavailable to play the program"));
        QTest::qWait(300);
        QCOMPARE(m_app.currentScreenName(), QStringLiteral("catchUpScreen"));
        // A screenshot is taken at 1920x1080, then the window goes back to the 1280x720 size used
        // elsewhere in the file.
        m_app.resize(QSize(1920, 1080));
        m_app.grab(QStringLiteral("catchup"));
        m_app.resize(QSize(1280, 720));

        m_app.press(Qt::Key_Escape);
        QVERIFY(m_app.waitForScreen(QStringLiteral("contentsScreen")));
        // Returning from catch-up turns the browser's preview playback back on.
        QTRY_VERIFY(live()->property("playPreview").toBool());
        closeLive();
    }

    void channelUpAndDown()
    {
        openLive(false);
        // The test starts in category 3 on channel 0 in the channel zone, and needs at least three
        // channels.
        setPlace(false, true, 3, 0);
        const int count = int(channelIds().size());
        QVERIFY(count > 2);
        call(live(), "enterFullScreen");
        // Down on the first channel does nothing.
        QVERIFY(QMetaObject::invokeMethod(live(), "skip", Q_ARG(QVariant, false)));
        QCOMPARE(ch(), 0);
        QVERIFY(QMetaObject::invokeMethod(live(), "skip", Q_ARG(QVariant, true)));
        QTRY_COMPARE(ch(), 1);
        const QString second = channelIds().at(1);
        QCOMPARE(vm()->property("previewId").toString(), second);
        // Switching channels in full screen records the new channel as the newest watched entry,
        // at position 0.
        QTRY_VERIFY(service<StorageRepository>().getWatchedContents(ContentsType::channel).value(0) == second);
        // On the last channel, skip(true) has nowhere to go and the index stays at count - 1.
        setPlace(false, true, 3, count - 1);
        QVERIFY(QMetaObject::invokeMethod(live(), "skip", Q_ARG(QVariant, true)));
        QTest::qWait(100);
        QCOMPARE(ch(), count - 1);
        closeLive();
    }

    void dragAndDropOrder()
    {
        // The saved order is emptied so the drag starts from the default order; it is emptied
        // again at the end for later tests.
        service<StorageRepository>().saveListData(QStringLiteral("category-order-channel"), {});
        openLive(false);
        const QStringList before = categoryIds();
        QQuickItem *from = m_app.item(QStringLiteral("category5"));
        QQuickItem *to = m_app.item(QStringLiteral("category3"));
        QVERIFY(from && to);
        const QPoint a = from->mapToScene(QPointF(from->width() / 2, from->height() / 2)).toPoint();
        const QPoint b = to->mapToScene(QPointF(to->width() / 2, to->height() / 2)).toPoint();
        // The drag is a long press: hold for 700 ms, move halfway until the drag proxy shows, then
        // move onto the target and release.
        QTest::mousePress(m_app.window(), Qt::LeftButton, {}, a);
        QTest::qWait(700);
        QTest::mouseMove(m_app.window(), (a + b) / 2);
        QTRY_VERIFY(m_app.item(QStringLiteral("dragProxy"))->isVisible());
        QTest::mouseMove(m_app.window(), b);
        QTest::mouseRelease(m_app.window(), Qt::LeftButton, {}, b);
        QStringList expected = before;
        // Moving entry 5 to position 3 shifts the former entries 3 and 4 to 4 and 5; for example
        // [a,b,c,d,e,f] becomes [a,b,c,f,d,e].
        expected.move(5, 3);
        QTRY_COMPARE(categoryIds(), expected);
        // The saved order holds the whole displayed id list in its new order.
        QCOMPARE(service<StorageRepository>().getListData(QStringLiteral("category-order-channel")), expected);
        // The dropped place is selected (list mode).
        QTRY_COMPARE(cat(), 3);
        closeLive();
        // Reopening the browser must show the saved order again.
        openLive(false);
        QCOMPARE(categoryIds(), expected);
        // The fixed categories neither move nor take drops.
        QVERIFY(QMetaObject::invokeMethod(vm(), "dropCategory", Q_ARG(int, 4), Q_ARG(int, 1)));
        QCOMPARE(categoryIds(), expected);
        closeLive();
        service<StorageRepository>().saveListData(QStringLiteral("category-order-channel"), {});
    }

    void damagedEntries()
    {
        openLive(false);
        // "all": the channel whose category is unknown is still listed; markup stays text.
        QVERIFY(channelIds().contains(channel(8)));
        const QString markup = QStringLiteral("<b>Bold</b> & <i>Co</i> 4");
        QVERIFY(column("channels", "name").contains(markup));
        QQuickItem *row = m_app.item(QStringLiteral("channel4"));
        QVERIFY(row);
        bool plain = false;
        // The channel4 row must contain a text item showing the markup literally with textFormat
        // 0, which is Text.PlainText in Qt Quick.
        for (QQuickItem *text : row->findChildren<QQuickItem *>())
            if (text->property("text").toString() == markup && text->property("textFormat").isValid())
                plain |= text->property("textFormat").toInt() == 0;
        QVERIFY(plain);
        // Channels with an empty guide and with malformed guide times: the preview still works.
        for (int index : {5, 6, 7}) {
            setPlace(false, true, 1, index);
            QTRY_COMPARE(vm()->property("previewId").toString(), channel(index));
            QTest::qWait(300);
            QCOMPARE(vm()->property("previewName").toString().isEmpty(), false);
        }
        // After channel 7, the shown guide holds at most ten entries.
        QVERIFY(vm()->property("shownPrograms").toList().size() <= 10);
        // Channel 5 has an empty guide, so no programmes are shown.
        setPlace(false, true, 1, 5);
        QTest::qWait(300);
        QVERIFY(vm()->property("shownPrograms").toList().isEmpty());
        // The unknown-category channel is not recorded on entering full screen (its own
        // category is not shown), but the screen keeps working.
        setPlace(false, true, 1, 8);
        call(live(), "enterFullScreen");
        QTest::qWait(200);
        QVERIFY(!service<StorageRepository>().getWatchedContents(ContentsType::channel).contains(channel(8)));
        call(live(), "exitFullScreen");
        // Catch-up of the malformed and of the empty guide: the screen opens and closes.
        setPlace(false, true, 1, 6);
        call(live(), "onCatchUp");
        QVERIFY(m_app.waitForScreen(QStringLiteral("catchUpScreen")));
        QTest::qWait(500);
        m_app.press(Qt::Key_Return);
        m_app.press(Qt::Key_Escape);
        QVERIFY(m_app.waitForScreen(QStringLiteral("contentsScreen")));
        // For channel 5 the screen finishes loading with zero days. Keys pressed on that empty
        // screen must not stop Escape from returning.
        setPlace(false, true, 1, 5);
        call(live(), "onCatchUp");
        QVERIFY(m_app.waitForScreen(QStringLiteral("catchUpScreen")));
        QTRY_VERIFY(m_app.item(QStringLiteral("catchUpScreen"))->property("loadedOnce").toBool());
        QCOMPARE(m_app.item(QStringLiteral("catchUpScreen"))->property("dayCount").toInt(), 0);
        m_app.press(Qt::Key_Down);
        m_app.press(Qt::Key_Tab);
        m_app.press(Qt::Key_Return);
        m_app.press(Qt::Key_Escape);
        QVERIFY(m_app.waitForScreen(QStringLiteral("contentsScreen")));
        closeLive();
    }

    void hostSwitchesTypes()
    {
        openLive(false);
        m_app.resize(QSize(1920, 1080));
        m_app.grab(QStringLiteral("live-list"));
        // Full screen is entered and left only to take the screenshot.
        call(live(), "enterFullScreen");
        QTest::qWait(150);
        m_app.grab(QStringLiteral("live-fullscreen"));
        call(live(), "exitFullScreen");
        // Tab walks the top bar; Enter on Movies swaps the browser.
        m_app.press(Qt::Key_Tab);
        QTRY_COMPARE(host()->property("topBarIndex").toInt(), 2);
        QTRY_VERIFY(m_app.item(QStringLiteral("topBar"))->hasActiveFocus());
        m_app.press(Qt::Key_Return);
        QTRY_VERIFY(m_app.item(QStringLiteral("emptyBrowser")));
        QVERIFY(!live());
        m_app.grab(QStringLiteral("contents-movies"));
        // Left reaches index 1, and Return brings the live browser back.
        m_app.press(Qt::Key_Left);
        QTRY_COMPARE(host()->property("topBarIndex").toInt(), 1);
        m_app.press(Qt::Key_Return);
        QTRY_VERIFY(live());
        m_app.resize(QSize(1280, 720));
        m_app.grab(QStringLiteral("contents-live"));
        // openLive first closes the host it finds open, then re-enters in grid mode.
        openLive(true);
        m_app.resize(QSize(1920, 1080));
        m_app.grab(QStringLiteral("live-grid"));
        m_app.resize(QSize(1280, 720));
        closeLive();
    }
};

// QTEST_MAIN provides main() and runs every private slot as a test. The class is declared in this
// .cpp with Q_OBJECT, so the moc output is included after it.
QTEST_MAIN(TestLiveScenario)
#include "tst_livescenario.moc"
