/*
 * Drives ContentBloc end to end against a FakePanel server and a StorageFixture on disk, and
 * records every status the bloc emits in m_seen. init builds a panel with 10 channels, 8 movies
 * and 5 series, points the process-wide panel address at it and wires repository, storage and
 * player repository into a fresh bloc. Each test then checks two things: the lists and indexes the
 * bloc publishes, and the exact strings it writes to storage. A change to list order, status
 * sequences or the storage layout therefore fails here. loadPanel is the common precondition for
 * tests that act on an already loaded catalogue.
 */
#include "catalogue/contentbloc.h"
#include "catalogue/contentrepository.h"
#include "core/processvalues.h"
#include "fakepanel.h"
#include "playback/playerrepository.h"
#include "storagefixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using S = ContentProcessStatus;
// Registers ContentProcessStatus with Qt's meta-type system so the status can be held in a
// QVariant like any other Qt value.
Q_DECLARE_METATYPE(ContentProcessStatus)

namespace {
// Flattens a category list to its ids in list order, so a whole list, special entries first, can
// be checked with one QStringList comparison.
QStringList ids(const RecordList<CategoryModel> &list)
{
    QStringList out;
    // Iterating a RecordList yields const pointers to the records.
    for (const CategoryModel *category : list)
        out << category->id();
    return out;
}
} // namespace

class TestContentBloc : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakePanel> m_panel;
    // Held by pointer so cleanup can close the temporary storage at a chosen point in the teardown
    // order.
    std::unique_ptr<StorageFixture> m_store;
    std::shared_ptr<ContentRepository> m_repository;
    std::unique_ptr<ContentBloc> m_bloc;
    // Statuses in the order stateChanged fired; tests clear it before each step so a comparison
    // covers only that step's emissions.
    QList<ContentProcessStatus> m_seen;

    StorageRepository &storage() { return *m_store->storage; }
    const ContentState &state() { return m_bloc->state(); }

    // Loads from the panel (no address given), waits for LOADED and empties m_seen, so the
    // caller's checks start from a loaded, quiet state.
    void loadPanel()
    {
        m_bloc->loadContents();
        // Loading is asynchronous; QTRY_COMPARE keeps spinning the event loop until the status
        // arrives or the default time-out ends.
        QTRY_COMPARE(state().status, S::LOADED);
        m_seen.clear();
    }

private slots:
    void init()
    {
        FakePanel::Options options;
        // These counts are what loadsPanelCatalogue expects to find in the channel, movie and
        // series lists.
        options.catalogue.liveChannels = 10;
        options.catalogue.movies = 8;
        options.catalogue.series = 5;
        m_panel = std::make_unique<FakePanel>(options);
        m_store = std::make_unique<StorageFixture>();
        m_repository = std::make_shared<ContentRepository>(m_store->storage);
        m_repository->setTimeout(2s);
        // The bloc reads the panel address from process-wide values, so it must be set before any
        // load, and every init sets it again because one test overwrites it.
        processValues().panelApiUrl = m_panel->apiUrl();
        m_bloc = std::make_unique<ContentBloc>(
                m_repository, m_store->storage,
                std::make_shared<PlayerRepository>(m_store->storage));
        m_seen.clear();
        // The status is read at each emission, so m_seen keeps transient states such as LOADING
        // that a later poll of state() would miss.
        connect(m_bloc.get(), &ContentBloc::stateChanged, this,
                [this] { m_seen.append(m_bloc->state().status); });
    }

    void cleanup()
    {
        // Teardown runs against construction: the bloc goes first because it holds the repository
        // and storage, and StorageFixture's destructor then drops its repository and closes every
        // box.
        m_bloc.reset();
        m_repository.reset();
        m_store.reset();
        m_panel.reset();
    }

    // Categories without items are dropped, the special ones always kept.
    void loadsPanelCatalogue()
    {
        // Categories follow a fixed pattern: three special entries, then the panel ones. Channels
        // and series lead with "recent", while movies lead with "continue-watching".
        m_bloc->loadContents();
        QTRY_COMPARE(state().status, S::LOADED);
        QCOMPARE(m_seen, QList<S>({S::LOADING, S::LOADED}));
        QCOMPARE(ids(state().channelCategories),
                 QStringList({"recent", "all", "favorites", "1", "2", "3"}));
        QCOMPARE(ids(state().movieCategories),
                 QStringList({"continue-watching", "all", "favorites", "101", "102", "103"}));
        QCOMPARE(ids(state().seriesCategories),
                 QStringList({"recent", "all", "favorites", "201", "202", "203"}));
        QCOMPARE(state().channels.size(), 10);
        QCOMPARE(state().movies.size(), 8);
        QCOMPARE(state().series.size(), 5);
        // Channels loaded through the panel API carry no m3u URL, which tells them apart from an
        // M3U load.
        QVERIFY(state().channels[0].m3uUrl().isEmpty());
    }

    void loadsM3uCatalogue()
    {
        // Passing an address selects the M3U path instead of the panel API.
        m_bloc->loadContents(m_panel->m3uAddress());
        QTRY_COMPARE(state().status, S::LOADED);
        QCOMPARE(state().channels.size(), 10);
        QCOMPARE(state().series.size(), 5);
        // M3U channels keep their stream URL. The category check after the existing comment uses
        // mid(3) to skip the three special entries.
        QVERIFY(state().channels[0].m3uUrl().endsWith(QLatin1String("/live/user/pass/1000.ts")));
        // A channel's category is its group cut at the first comma.
        QCOMPARE(ids(state().channelCategories).mid(3),
                 QStringList({"Live Nova 0", "Live News", QString::fromUtf8("Привет Live 2")}));
    }

    // An M3U load is started and a panel load follows at once. Only one LOADING/LOADED pair and a
    // channel without an m3u URL show that the first result was dropped.
    void newerLoadWins()
    {
        m_bloc->loadContents(m_panel->m3uAddress());
        m_bloc->loadContents();
        QTRY_COMPARE(state().status, S::LOADED);
        // The pause gives a late result from the superseded load time to reach m_seen before the
        // final comparison.
        QTest::qWait(200);
        QCOMPARE(m_seen, QList<S>({S::LOADING, S::LOADED}));
        QVERIFY(state().channels[0].m3uUrl().isEmpty());
    }

    void unreachablePanelLoadsEmpty()
    {
        // Points the bloc at a loopback port the test expects nothing to answer. The failed
        // request must still end in LOADED with empty lists, not in an error status.
        processValues().panelApiUrl
                = QStringLiteral("http://127.0.0.1:1/player_api.php?username=u&password=p");
        m_bloc->loadContents();
        QTRY_COMPARE(state().status, S::LOADED);
        QVERIFY(state().channelCategories.isEmpty() && state().movies.isEmpty());
    }

    void likeAndWatchUpdateListsAndRecords()
    {
        loadPanel();
        // Copy of the movie list before liking, used to prove that liking changes a flag but not
        // the order or membership.
        const RecordList<ContentModel> before = state().movies;
        // Movie ids start at 500000 in the fake panel, so 500002 is movies[2] (500001 is movies[1]
        // further down).
        m_bloc->liked(ContentsType::movie, QStringLiteral("500002"), true);
        QTRY_COMPARE(state().status, S::LIKED);
        QCOMPARE(m_seen, QList<S>({S::LIKE, S::LIKED}));
        QVERIFY(state().movies[2].liked());
        QCOMPARE(state().movies.items(), before.items());
        // Favourites are stored with a leading comma, while the watched lists below end with a
        // trailing comma.
        QCOMPARE(storage().getStringData(QStringLiteral("favorite-movies")),
                 QStringLiteral(",500002"));

        m_seen.clear();
        // An unknown id emits LIKE but never LIKED; the short wait confirms nothing follows.
        m_bloc->liked(ContentsType::channel, QStringLiteral("no such id"), true);
        QTRY_COMPARE(m_seen, QList<S>({S::LIKE}));
        QTest::qWait(30);
        QCOMPARE(m_seen, QList<S>({S::LIKE}));

        m_seen.clear();
        // Channel ids start at 1000, so 1007 is channels[7].
        m_bloc->watched(ContentsType::channel, QStringLiteral("1007"));
        QTRY_COMPARE(state().status, S::WATCHED);
        QVERIFY(state().channels[7].watched());
        QCOMPARE(storage().getStringData(QStringLiteral("watched-channels")),
                 QStringLiteral("1007,"));

        // An episode is only written; the lists come back unchanged.
        m_seen.clear();
        // Episode marks use the "series-episode" id form, and there is no episode list in
        // ContentState to update.
        m_bloc->watched(ContentsType::episod, QStringLiteral("9-33"));
        QTRY_COMPARE(m_seen, QList<S>({S::WATCH, S::WATCHED}));
        QCOMPARE(storage().getStringData(QStringLiteral("watched-episods")),
                 QStringLiteral("9-33,"));
    }

    void resumeAndClearHistory()
    {
        loadPanel();
        // The state keeps the exact progress, 0.456, while storage keeps it rounded to two
        // decimals: "500001-0.46,".
        m_bloc->addToContinueMovies(QStringLiteral("500001"), 0.456);
        QTRY_COMPARE(state().status, S::WATCHED);
        QCOMPARE(state().movies[1].progress(), 0.456);
        QCOMPARE(storage().getStringData(QStringLiteral("continue-watch-movies")),
                 QStringLiteral("500001-0.46,"));
        m_bloc->removeFromContinueMovies(QStringLiteral("500001"));
        QTRY_COMPARE(state().movies[1].progress(), 0.0);

        // Gives movie 500003 a resume point, a watched mark and a like, and marks series 900001
        // (series[1]) watched, so the clears below can show which marks survive.
        m_bloc->addToContinueMovies(QStringLiteral("500003"), 0.5);
        m_bloc->watched(ContentsType::movie, QStringLiteral("500003"));
        m_bloc->liked(ContentsType::movie, QStringLiteral("500003"), true);
        m_bloc->watched(ContentsType::series, QStringLiteral("900001"));
        QTRY_VERIFY(state().movies[3].watched() && state().movies[3].liked()
                    && state().series[1].watched());
        // Writes the watched-episode list directly. The empty last element gives the trailing
        // comma the bloc itself writes.
        storage().saveListData(QStringLiteral("watched-episods"),
                               {"900001-5", "900002-6", "900001-7", ""});

        m_seen.clear();
        // Clearing runs synchronously, so m_seen is compared without waiting. It drops watched and
        // resume data but leaves the like, as the ",500003" favourite shows.
        m_bloc->clearLocalContent(ContentsType::movie, {QStringLiteral("500003")});
        QCOMPARE(m_seen, QList<S>({S::CLEAR, S::CLEARED}));
        QVERIFY(!state().movies[3].watched() && state().movies[3].liked());
        QCOMPARE(state().movies[3].progress(), 0.0);
        QCOMPARE(storage().getStringData(QStringLiteral("continue-watch-movies")), QString());
        QCOMPARE(storage().getStringData(QStringLiteral("watched-movies")), QStringLiteral(""));
        QCOMPARE(storage().getStringData(QStringLiteral("favorite-movies")),
                 QStringLiteral(",500003"));

        // Clearing a series removes every "900001-" episode entry and keeps other series' entries:
        // of three entries only "900002-6," remains.
        m_bloc->clearLocalContent(ContentsType::series, {QStringLiteral("900001")});
        QVERIFY(!state().series[1].watched());
        QCOMPARE(storage().getStringData(QStringLiteral("watched-episods")),
                 QStringLiteral("900002-6,"));
        QCOMPARE(storage().getStringData(QStringLiteral("watched-series")), QStringLiteral(""));
    }

    void selectionsAndSearch()
    {
        loadPanel();
        // Selecting category 2 and then channel 5 twice gives just two statuses, because repeating
        // the current selection emits nothing.
        m_bloc->selectChannel(true, 2);
        m_bloc->selectChannel(false, 5);
        m_bloc->selectChannel(false, 5);
        QCOMPARE(m_seen, QList<S>({S::SELECTED_CATEGORY, S::SELECTED_CONTENT}));
        m_bloc->selectChannel(true, 2);
        QCOMPARE(m_seen.size(), 2);
        // A new category resets the channel index to -1.
        m_bloc->selectChannel(true, 3);
        QCOMPARE(state().selectedChannelCategoryIndex, 3);
        QCOMPARE(state().selectedChannelIndex, -1);
        m_bloc->selectChannel(false, 4);

        // false addresses the second search. Clearing it leaves the channel selection (4) in
        // place, whereas clearing the main search resets both the channel and category indexes to
        // -1.
        m_bloc->searchTitle(false, QStringLiteral("film"));
        QTRY_COMPARE(state().status, S::SEARCHED);
        QCOMPARE(state().secondSearchTitle, QStringLiteral("film"));
        m_bloc->clearSearch(false);
        QTRY_VERIFY(state().secondSearchTitle.isEmpty());
        QCOMPARE(state().selectedChannelIndex, 4);
        m_bloc->searchTitle(true, QStringLiteral("news"));
        QTRY_COMPARE(state().searchTitle, QStringLiteral("news"));
        m_bloc->clearSearch(true);
        QTRY_VERIFY(state().searchTitle.isEmpty());
        QCOMPARE(state().selectedChannelIndex, -1);
        QCOMPARE(state().selectedChannelCategoryIndex, -1);

        m_seen.clear();
        ProgramModel program;
        program.id = QStringLiteral("p1");
        // Program updates and selection run synchronously, each emitting a begin/end status pair.
        m_bloc->updatePrograms({program});
        m_bloc->selectProgram(0);
        QCOMPARE(m_seen,
                 QList<S>({S::UPDATE_PROGRAMS, S::UPDATED_PROGRAMS, S::SELECT_PROGRAM,
                           S::SELECTED_PROGRAM}));
        QCOMPARE(state().programs->size(), 1);
        QCOMPARE(state().selectedProgramIndex, 0);

        m_bloc->selectChannel(true, 1);
        // clear() empties the lists and returns to INIT but keeps the selected category index, so
        // the 1 chosen just before survives.
        m_bloc->clear();
        QCOMPARE(state().status, S::INIT);
        QVERIFY(state().channels.isEmpty() && state().movieCategories.isEmpty());
        QCOMPARE(state().selectedChannelCategoryIndex, 1);
    }
};

// A QCoreApplication-based main is enough here; the moc include is needed because the Q_OBJECT
// class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestContentBloc)
#include "tst_contentbloc.moc"
