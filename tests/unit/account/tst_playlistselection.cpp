/*
 * Tests how the account repository's select chooses a playlist, treats it as a panel account or as
 * an M3U address, and what it stores, records and loads. One FakePanel, started once in
 * initTestCase with a 3600 second clock offset, serves every test. Each test function or data row
 * gets a fresh AccountFixture from init. Each test calls f.repository->select(id, startUp) and
 * then checks processValues(), the fixture's loadRequests and wentHome counter, its storage, and
 * the playlist and user blocs.
 */
#include "accountfixture.h"
#include "catalogue/contentbloc.h"
#include "catalogue/contentrepository.h"
#include "fakepanel.h"

#include <QSignalSpy>

namespace {

// Builds a shared, immutable playlist model whose name is "P" followed by the id, so a test needs
// only an id and an address.
PlayListPtr playlist(const QString &id, const QString &url)
{
    return std::make_shared<const PlayListModel>(PlayListModel {id, url, "P" + id, false});
}

} // namespace

class TestPlaylistSelection : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void source_data();
    void source();
    void choice();
    void startUpMode();
    void catalogueLoaded_data();
    void catalogueLoaded();

private:
    std::unique_ptr<FakePanel> m_panel;
    std::unique_ptr<AccountFixture> m_fixture;
};

void TestPlaylistSelection::initTestCase()
{
    FakePanel::Options options;
    // The panel reports a clock 3600 seconds off, which the source test expects to see as
    // panelTimeOffset.
    options.clockOffset = 3600;
    m_panel = std::make_unique<FakePanel>(options);
    QVERIFY(m_panel->isRunning());
}

void TestPlaylistSelection::init()
{
    m_fixture = std::make_unique<AccountFixture>();
    // The "slow" row holds the login for 4 seconds, past this 2 second time-out, so that row must
    // end as a non-panel source.
    m_fixture->repository->setRequestTimeout(std::chrono::seconds(2));
    // Faults injected by an earlier row would otherwise persist on the panel shared by all tests.
    m_panel->clearFaults();
}

void TestPlaylistSelection::cleanup()
{
    m_fixture.reset();
}

// Each row gives the playlist address, whether the panel login is held past the time-out, and
// whether the selection should end as a panel account.
void TestPlaylistSelection::source_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("slow");
    QTest::addColumn<bool>("panel");

    QTest::newRow("panel account") << m_panel->playlistAddress() << false << true;
    QTest::newRow("M3U address") << m_panel->m3uAddress() << false << false;
    QTest::newRow("wrong password") << m_panel->playlistAddress("user", "wrong") << false << false;
    QTest::newRow("panel slower than the time-out") << m_panel->playlistAddress() << true << false;
    QTest::newRow("unreachable") << QStringLiteral(
            "http://127.0.0.1:1/get.php?username=user&password=pass")
                                 << false << false;
}

void TestPlaylistSelection::source()
{
    QFETCH(QString, address);
    QFETCH(bool, slow);
    QFETCH(bool, panel);
    AccountFixture &f = *m_fixture;
    if (slow) {
        m_panel->setSlowDelay(std::chrono::seconds(4));
        m_panel->setFault("login", FakePanel::Fault::Slow);
    }
    f.playListBloc->updatePlayList({playlist("3", address)});
    // The spy is set up before select, so any user state change made during the selection is
    // counted; non-panel rows expect none.
    QSignalSpy expiry(f.userBloc.get(), &UserBloc::stateChanged);

    QCoro::waitFor(f.repository->select("3", false));
    const ProcessValues &values = processValues();
    QCOMPARE(values.isM3uSource, !panel);
    // A panel account records one empty load request, while any other source records its own
    // address as the request.
    QCOMPARE(f.loadRequests, QStringList {panel ? QString() : address});
    QCOMPARE(f.storage().getCoreData("recent-playlist-id"), QStringLiteral("3"));
    QVERIFY(f.storage().hasPlaylistBox());
    if (panel) {
        QCOMPARE(values.panelBaseUrl, m_panel->baseUrl());
        QCOMPARE(values.panelUsername, QStringLiteral("user"));
        QCOMPARE(values.panelPassword, QStringLiteral("pass"));
        QCOMPARE(values.panelApiUrl, m_panel->apiUrl());
        QCOMPARE(values.panelTimeOffset, 3600);
        // The expiry update may land after select has returned, so it is polled rather than read
        // once.
        QTRY_COMPARE(f.userBloc->state().status, UserProcessStatus::EXPIRE_UPDATED);
        QCOMPARE(f.userBloc->state().expireAt, QStringLiteral("1767225600"));
    } else {
        QCOMPARE(expiry.count(), 0);
    }
    QCOMPARE(f.wentHome, 0);
}

void TestPlaylistSelection::choice()
{
    AccountFixture &f = *m_fixture;
    // Nothing needs to answer at this address; the test checks only which address each selection
    // asks to load.
    const QString dead = QStringLiteral("http://127.0.0.1:1/");
    // Without playlists nothing happens.
    QCoro::waitFor(f.repository->select("", false));
    QCOMPARE(f.loadRequests, QStringList());
    QCOMPARE(f.storage().getCoreData("recent-playlist-id"), QString());

    f.playListBloc->updatePlayList({playlist("5", dead + "5.m3u"), playlist("7", dead + "7.m3u")});
    // No id and no recent one: the first playlist.
    QCoro::waitFor(f.repository->select("", false));
    QCOMPARE(f.loadRequests.last(), dead + "5.m3u");
    // An id no playlist has: the first one, stored as the recent one.
    f.storage().saveCoreData("recent-playlist-id", "7");
    QCoro::waitFor(f.repository->select("404", false));
    QCOMPARE(f.loadRequests.last(), dead + "5.m3u");
    QCOMPARE(f.storage().getCoreData("recent-playlist-id"), QStringLiteral("5"));
    // No id: the recent one.
    f.storage().saveCoreData("recent-playlist-id", "7");
    QCoro::waitFor(f.repository->select("", false));
    QCOMPARE(f.loadRequests.last(), dead + "7.m3u");
    QCOMPARE(f.storage().playlistBox() != nullptr, true);
    QCOMPARE(f.playListBloc->state().status,
             PlayListProcessStatus::UPDATED); // user mode records nothing itself
}

void TestPlaylistSelection::startUpMode()
{
    AccountFixture &f = *m_fixture;
    f.playListBloc->updatePlayList(
            {playlist("1", m_panel->m3uAddress()), playlist("2", m_panel->playlistAddress())});
    f.storage().saveCoreData("recent-playlist-id", "2");
    QElapsedTimer timer;
    timer.start();
    // The task is started but not awaited yet, so the playlist state can be polled while the
    // selection is still running.
    QCoro::Task<> selecting = f.repository->select("", true);
    // The selection is recorded as soon as the box is open, before the login.
    QTRY_COMPARE(f.playListBloc->state().selectedPlaylistId, std::optional<QString>("2"));
    QCOMPARE(f.playListBloc->state().status, PlayListProcessStatus::SELECTED);
    QCOMPARE(f.wentHome, 0);
    QCoro::waitFor(std::move(selecting));
    QVERIFY(timer.elapsed() >= 1900); // a coarse timer may fire up to 5 % early
    // The home navigation happens only by the time the start-up selection has finished, and
    // exactly once.
    QCOMPARE(f.wentHome, 1);
    QCOMPARE(f.loadRequests, QStringList {QString()});
}

void TestPlaylistSelection::catalogueLoaded_data()
{
    QTest::addColumn<bool>("panel");
    QTest::newRow("panel account") << true;
    QTest::newRow("M3U playlist") << false;
}

void TestPlaylistSelection::catalogueLoaded()
{
    QFETCH(bool, panel);
    AccountFixture &f = *m_fixture;
    // A real ContentBloc on the shared storage replaces the fixture's loadContents hook, so
    // loading a playlist fills an actual catalogue.
    auto storage = ServiceRegistry::instance().shared<StorageRepository>();
    ContentBloc content(std::make_shared<ContentRepository>(storage), storage, nullptr);
    AccountContext context = f.repository->context();
    context.loadContents = {};
    context.contentBloc = &content;
    f.repository->setContext(context);

    f.playListBloc->updatePlayList(
            {playlist("8", panel ? m_panel->playlistAddress() : m_panel->m3uAddress())});
    QCoro::waitFor(f.repository->select("8", false));
    // The catalogue load runs after select returns and is slower than the default polling limit,
    // hence the 15 second wait.
    QTRY_COMPARE_WITH_TIMEOUT(content.state().status, ContentProcessStatus::LOADED, 15000);
    // Both sources read the same fake catalogue, so the counts match whether it came from the
    // panel or the M3U address.
    QCOMPARE(content.state().channels.size(), 30);
    QCOMPARE(content.state().movies.size(), 20);
    QCOMPARE(processValues().isM3uSource, !panel);
}

QTEST_GUILESS_MAIN(TestPlaylistSelection)
#include "tst_playlistselection.moc"
