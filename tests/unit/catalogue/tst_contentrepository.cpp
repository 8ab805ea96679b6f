/*
 * Tests ContentRepository against a FakePanel server using a clock the test controls and short
 * time-outs. The areas covered are fetching and converting each catalogue list, caching lists in
 * storage under one shared refresh date, turning every panel fault into an empty list, folding
 * stored favourite, watched and resume marks into records, and caching the M3U download. Program
 * guide timing, login through a derived panel address, and detail and cast lookups are covered
 * too. init resets the clock to a fixed start and the panel time offset to zero, because tests
 * change both the clock and process-wide values.
 */
#include "catalogue/contentrepository.h"
#include "catalogue/paneladdress.h"
#include "catalogue/panellogin.h"
#include "core/networkaccess.h"
#include "core/processvalues.h"
#include "fakepanel.h"
#include "storagefixture.h"

#include <QTest>

using namespace std::chrono_literals;

namespace {
// Fixed "now" for every test. refreshPeriod shows it stored as the date plus the hour only.
const QDateTime start(QDate(2024, 5, 1), QTime(10, 0));

// These counts are what fetchesAndConvertsEachList and the M3U test expect.
FakePanel::Options smallPanel()
{
    FakePanel::Options options;
    options.catalogue.liveChannels = 12;
    options.catalogue.movies = 9;
    options.catalogue.series = 4;
    return options;
}
} // namespace

class TestContentRepository : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakePanel> m_panel;
    std::unique_ptr<StorageFixture> m_store;
    std::unique_ptr<ContentRepository> m_repository;
    // Returned by the clock lambda given to the repository; tests move it to simulate elapsed time
    // without waiting.
    QDateTime m_now;

    // Blocks until the coroutine finishes while running an event loop, so network replies can
    // still be delivered.
    template<typename T>
    T wait(QCoro::Task<T> &&task)
    {
        return QCoro::waitFor(std::move(task));
    }

private slots:
    void init()
    {
        m_panel = std::make_unique<FakePanel>(smallPanel());
        // Without a running server, every later failure would look like a repository fault.
        QVERIFY(m_panel->isRunning());
        m_store = std::make_unique<StorageFixture>();
        m_repository = std::make_unique<ContentRepository>(m_store->storage);
        m_now = start;
        // The lambda reads m_now on each call, so later assignments to m_now are seen by the
        // repository.
        m_repository->setClock([this] { return m_now; });
        m_repository->setTimeout(1500ms);
        processValues().panelApiUrl = m_panel->apiUrl();
        // With a zero offset, guide times are not shifted; guide() sets its own.
        processValues().panelTimeOffset = 0;
    }

    void cleanup()
    {
        m_repository.reset();
        m_store.reset();
        m_panel.reset();
    }

    void fetchesAndConvertsEachList()
    {
        const auto categories = wait(m_repository->getCategories(ContentsType::channel));
        // Three special categories followed by the four live categories of the fake panel.
        QCOMPARE(categories.size(), 3 + 4);
        QCOMPARE(categories[0].id(), QStringLiteral("recent"));
        QCOMPARE(categories[3].title(), QStringLiteral("Live Nova 0"));
        const auto channels = wait(m_repository->getChannels());
        QCOMPARE(channels.size(), 12);
        QCOMPARE(channels[1].title(), QStringLiteral("Sky 1 HD"));
        QVERIFY(channels[0].hasArchive() && !channels[1].hasArchive());
        const auto movies = wait(m_repository->getContents(ContentsType::movie));
        QCOMPARE(movies.size(), 9);
        QCOMPARE(movies[0].rating(), QStringLiteral("7"));
        const auto series = wait(m_repository->getContents(ContentsType::series));
        QCOMPARE(series.size(), 4);
        QCOMPARE(series[0].trailer(), QStringLiteral("aBcDeFgHiJk"));
        // Fetched lists are cached in storage under "saved-" keys, and the refresh tests rely on
        // that cache.
        QVERIFY(!m_store->storage->getStringData(QStringLiteral("saved-channels")).isEmpty());
        QVERIFY(!m_store->storage->getStringData(QStringLiteral("saved-series")).isEmpty());
    }

    // The refresh date is shared by all lists: the first list looked up after the period
    // renews it, the later ones still come from their caches.
    void refreshPeriod_data()
    {
        QTest::addColumn<QString>("period");
        QTest::addColumn<int>("hoursLater");
        QTest::addColumn<int>("fetchesOfFirst");
        QTest::addColumn<int>("fetchesOfSecond");
        // Three days is 72 hours: at 71 hours both lists come from cache, at 72 the first lookup
        // refetches and renews the shared date, so the second still uses its cache. An empty
        // period counts as one day, and a clock set before the stored date keeps the caches.
        QTest::newRow("3 days, 71 hours: caches") << "3" << 71 << 1 << 1;
        QTest::newRow("3 days, 72 hours: first list again") << "3" << 72 << 2 << 1;
        QTest::newRow("empty period is one day, 23 hours") << "" << 23 << 1 << 1;
        QTest::newRow("empty period is one day, 24 hours") << "" << 24 << 2 << 1;
        QTest::newRow("clock set back: caches") << "1" << -5 << 1 << 1;
    }

    void refreshPeriod()
    {
        QFETCH(QString, period);
        QFETCH(int, hoursLater);
        // The period is stored as text in core data and read at each lookup.
        m_store->storage->saveCoreData(QStringLiteral("content-update-period"), period);
        // First start: the date is stored, both lists fetched (their caches are empty).
        QCOMPARE(wait(m_repository->getCategories(ContentsType::movie)).size(), 7);
        QCOMPARE(wait(m_repository->getContents(ContentsType::movie)).size(), 9);
        QCOMPARE(m_store->storage->getCoreData(QStringLiteral("saved-content-update-date")),
                 QStringLiteral("2024-05-01 10"));

        // hoursLater may be negative, which sets the clock back.
        m_now = start.addSecs(hoursLater * 3600);
        QCOMPARE(wait(m_repository->getCategories(ContentsType::movie)).size(), 7);
        QCOMPARE(wait(m_repository->getContents(ContentsType::movie)).size(), 9);
        QTEST(m_panel->requestCount(QStringLiteral("get_vod_categories")), "fetchesOfFirst");
        QTEST(m_panel->requestCount(QStringLiteral("get_vod_streams")), "fetchesOfSecond");
    }

    void unreadableSettingsGiveEmptyLists()
    {
        // An unreadable period gives an empty list rather than a fetch; so does an unreadable
        // stored date, set further down.
        m_store->storage->saveCoreData(QStringLiteral("content-update-period"),
                                       QStringLiteral("x"));
        QVERIFY(wait(m_repository->getCategories(ContentsType::movie)).isEmpty());
        m_store->storage->saveCoreData(QStringLiteral("content-update-period"),
                                       QStringLiteral("1"));
        m_store->storage->saveCoreData(QStringLiteral("saved-content-update-date"),
                                       QStringLiteral("soon"));
        QVERIFY(wait(m_repository->getContents(ContentsType::series)).isEmpty());
        // One hour before start, inside the one-day period, so the lookup takes the cache path and
        // meets the truncated JSON. The zero request count proves a broken cache is not replaced
        // by a fetch.
        m_store->storage->saveCoreData(QStringLiteral("saved-content-update-date"),
                                       QStringLiteral("2024-05-01 09"));
        m_store->storage->saveStringData(QStringLiteral("saved-movies"),
                                         QStringLiteral("[{\"stream_id\":"));
        QVERIFY(wait(m_repository->getContents(ContentsType::movie)).isEmpty());
        QCOMPARE(m_panel->requestCount(QStringLiteral("get_vod_streams")), 0);
    }

    // Every fault ends in the empty list, stores nothing, and the next load asks again.
    void faults_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("expected");
        // The fault travels as an int in the data row and is cast back to FakePanel::Fault in
        // faults().
        const auto row
                = [](const char *name, const char *action, FakePanel::Fault fault, int expected) {
                      QTest::newRow(name) << QString::fromLatin1(action) << int(fault) << expected;
                  };
        using F = FakePanel::Fault;
        // A text/plain body is still decoded for categories and movie streams but not for live
        // streams. Categories tolerate wrong member types, and an empty category list still yields
        // the three specials.
        row("categories as text/plain are decoded", "get_vod_categories", F::TextPlain, 7);
        row("movies as text/plain are decoded", "get_vod_streams", F::TextPlain, 9);
        row("live streams as text/plain are not", "get_live_streams", F::TextPlain, 0);
        row("html", "get_series", F::Html, 0);
        row("wrong member types", "get_vod_streams", F::WrongTypes, 0);
        row("categories take any member types", "get_live_categories", F::WrongTypes, 4);
        row("truncated", "get_live_streams", F::Truncated, 0);
        row("server error", "get_series_categories", F::HttpError, 0);
        row("not found", "get_vod_streams", F::NotFound, 0);
        row("empty list", "get_series", F::EmptyList, 0);
        row("empty category list keeps the specials", "get_vod_categories", F::EmptyList, 3);
        row("slower than the time-out", "get_live_streams", F::Slow, 0);
    }

    void faults()
    {
        QFETCH(QString, action);
        QFETCH(int, fault);
        m_panel->setFault(action, FakePanel::Fault(fault));
        // A 4 s server delay against a 300 ms time-out makes the Slow row always time out.
        m_panel->setSlowDelay(4s);
        m_repository->setTimeout(300ms);
        // Maps the faulted action to its repository call. Names ending in "categories" pick the
        // kind from "vod" or "series" (channel otherwise), get_live_streams goes to getChannels,
        // and anything else to getContents, as series for get_series and as movies otherwise.
        const auto count = [&]() -> qsizetype {
            if (action.endsWith(QLatin1String("categories"))) {
                const ContentsType kind = action.contains(QLatin1String("vod"))
                        ? ContentsType::movie
                        : action.contains(QLatin1String("series")) ? ContentsType::series
                                                                   : ContentsType::channel;
                return wait(m_repository->getCategories(kind)).size();
            }
            if (action == QLatin1String("get_live_streams"))
                return wait(m_repository->getChannels()).size();
            return wait(m_repository->getContents(action == QLatin1String("get_series")
                                                          ? ContentsType::series
                                                          : ContentsType::movie))
                    .size();
        };
        QTEST(int(count()), "expected");
        QFETCH(int, expected);
        // An expected count of 0, or 3 (specials only), means the fault cost the panel data. After
        // clearing faults, a second load must fetch again (two requests) and return more than the
        // specials, showing the failed attempt stored nothing.
        if (expected <= 3) {
            m_panel->clearFaults();
            m_repository->setTimeout(1500ms);
            QVERIFY(count() > 3);
            QCOMPARE(m_panel->requestCount(action), 2);
        }
    }

    void marksFlowIntoRecords()
    {
        StorageRepository &storage = *m_store->storage;
        // The lists are saved with empty elements, as in the stored layout.
        storage.saveListData(QStringLiteral("favorite-movies"),
                             {QString(), QStringLiteral("500001")});
        storage.saveListData(QStringLiteral("watched-movies"),
                             {QStringLiteral("500002"), QString()});
        storage.saveListData(
                QStringLiteral("continue-watch-movies"),
                {QStringLiteral("500003-0.75"), QStringLiteral("500003-0.10"), QString()});
        storage.saveListData(QStringLiteral("favorite-channels"),
                             {QString(), QStringLiteral("1004")});
        storage.saveListData(QStringLiteral("watched-series"),
                             {QStringLiteral("900002"), QString()});
        const auto movies = wait(m_repository->getContents(ContentsType::movie));
        QVERIFY(movies[1].liked() && !movies[1].watched());
        QVERIFY(movies[2].watched() && !movies[2].liked());
        QCOMPARE(movies[3].progress(), 0.75);
        // Movie 500004 has no resume entry, so its progress is 0.0.
        QCOMPARE(movies[4].progress(), 0.0);
        const auto channels = wait(m_repository->getChannels());
        // Favourite 1004 marks channels[4] only.
        QVERIFY(channels[4].liked() && !channels[3].liked());
        const auto series = wait(m_repository->getContents(ContentsType::series));
        // A watched mark on a series does not give it progress.
        QVERIFY(series[2].watched() && series[2].progress() == 0.0);
    }

    void m3uIsDownloadedOnce()
    {
        const M3uCatalogue first = wait(m_repository->parseM3U(m_panel->m3uAddress()));
        QVERIFY(first.valid);
        QCOMPARE(first.channels.size(), 12);
        QCOMPARE(first.movies.size(), 9);
        QCOMPARE(first.series.size(), 4);
        // The first M3U series has two seasons of three episodes each.
        QCOMPARE(first.series[0].episods().size(), 2 * 3);
        QCOMPARE(first.series[0].seasons().size(), 2);
        const M3uCatalogue again = wait(m_repository->parseM3U(m_panel->m3uAddress()));
        QCOMPARE(again.channels.size(), 12);
        // The second parse uses the saved copy, so the panel saw a single M3U request.
        QCOMPARE(m_panel->requestCount(QStringLiteral("m3u")), 1);

        // Clearing local contents drops the saved M3U so the next parse downloads again.
        QCoro::waitFor(m_repository->clearLocalContentsData());
        m_panel->setFault(QStringLiteral("m3u"), FakePanel::Fault::Slow);
        m_repository->setTimeout(300ms);
        // A timed-out or missing download gives an invalid catalogue and leaves the saved copy
        // empty.
        QVERIFY(!wait(m_repository->parseM3U(m_panel->m3uAddress())).valid);
        QVERIFY(m_store->storage->getStringData(QStringLiteral("saved-m3u-data")).isEmpty());
        m_panel->setFault(QStringLiteral("m3u"), FakePanel::Fault::NotFound);
        QVERIFY(!wait(m_repository->parseM3U(m_panel->m3uAddress())).valid);
        QVERIFY(!wait(m_repository->parseM3U(QStringLiteral("no address"))).valid);
        QVERIFY(m_store->storage->getStringData(QStringLiteral("saved-m3u-data")).isEmpty());
    }

    // Guide times are the panel's wall clock read as local time plus the panel's offset; the
    // current entry strictly contains now.
    void guide_data()
    {
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<int>("secondsIntoHour");
        QTest::addColumn<int>("current");
        QTest::newRow("inside the hour") << qint64(0) << 1 << 3;
        QTest::newRow("panel clock an hour behind") << qint64(3600) << 1800 << 3;
        QTest::newRow("panel clock ahead") << qint64(-7200) << 59 << 3;
        // At the exact hour, entry 3 starts at now and entry 2 stops at now. Because containment
        // is strict, neither is current.
        QTest::newRow("at the boundary nothing is current") << qint64(0) << 0 << -1;
    }

    void guide()
    {
        QFETCH(qint64, offset);
        QFETCH(int, secondsIntoHour);
        const qint64 hour = 1714557600; // a whole hour
        FakePanel::Options options = smallPanel();
        options.clockOffset = offset;
        // The fake guide is built around this moment. The checks below show six entries spanning
        // three hours either side of the hour, and entry 3 is the current one in every row that
        // has a current entry.
        options.guideNow = hour + secondsIntoHour;
        FakePanel panel(options);
        processValues().panelApiUrl = panel.apiUrl();
        // The repository's offset matches the panel's clock offset, so converted times line up
        // with the test clock.
        processValues().panelTimeOffset = offset;
        m_now = QDateTime::fromSecsSinceEpoch(hour + secondsIntoHour);

        const ProgramGuide guide = wait(m_repository->getPrograms(QStringLiteral("1000")));
        QVERIFY(guide.found);
        QCOMPARE(guide.programs.size(), 6);
        QCOMPARE(guide.programs[0].startTimestamp, QString::number(hour - 3 * 3600));
        QCOMPARE(guide.programs[5].stopTimestamp, QString::number(hour + 3 * 3600));
        // Entries before now offer an archive; the current one does not.
        QVERIFY(guide.programs[0].hasArchive && !guide.programs[3].hasArchive);
        QFETCH(int, current);
        QCOMPARE(guide.currentProgram.has_value(), current >= 0);
        if (current >= 0)
            QCOMPARE(*guide.currentProgram, guide.programs[current]);

        // An unknown stream gives a found but empty guide, unlike the malformed replies below,
        // which give found == false.
        const ProgramGuide none = wait(m_repository->getPrograms(QStringLiteral("77")));
        QVERIFY(none.found && none.programs.isEmpty() && !none.currentProgram);
        panel.setFault(QStringLiteral("get_simple_data_table"), FakePanel::Fault::WrongTypes);
        QVERIFY(!wait(m_repository->getPrograms(QStringLiteral("1000"))).found);
        panel.setFault(QStringLiteral("get_simple_data_table"), FakePanel::Fault::Html);
        QVERIFY(!wait(m_repository->getPrograms(QStringLiteral("1000"))).found);
        // The last request must end with the action and stream id, checking how the guide query is
        // built.
        QVERIFY(panel.requests().last().endsWith(
                QLatin1String("&action=get_simple_data_table&stream_id=1000")));
    }

    void loginOverHttp_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("fault");
        QTest::addColumn<bool>("ok");
        using F = FakePanel::Fault;
        // The password holds a space, @, /, # and &, each of which would break the query if
        // written raw.
        QTest::newRow("account") << "pa ss@/#&" << int(F::None) << true;
        QTest::newRow("JSON sent as text") << "pa ss@/#&" << int(F::TextPlain) << true;
        QTest::newRow("unknown account") << "wrong" << int(F::None) << false;
        QTest::newRow("html") << "pa ss@/#&" << int(F::Html) << false;
        QTest::newRow("wrong member types") << "pa ss@/#&" << int(F::WrongTypes) << false;
        QTest::newRow("truncated") << "pa ss@/#&" << int(F::Truncated) << false;
        QTest::newRow("server error") << "pa ss@/#&" << int(F::HttpError) << false;
        QTest::newRow("slower than the time-out") << "pa ss@/#&" << int(F::Slow) << false;
    }

    void loginOverHttp()
    {
        QFETCH(QString, password);
        QFETCH(int, fault);
        FakePanel::Options options = smallPanel();
        // The panel clock runs 3600 s off; login must report that offset within one second.
        options.clockOffset = 3600;
        FakePanel panel(options);
        panel.addAccount(QStringLiteral("me"), QStringLiteral("pa ss@/#&"));
        panel.setFault(QStringLiteral("login"), FakePanel::Fault(fault));
        // The address as the playlist screens store it: the password written raw would break
        // it, so it is stored encoded.
        const PanelAddress address = derivePanelAddress(
                panel.baseUrl() + QStringLiteral("/get.php?username=me&password=")
                + encodedUrlPart(password) + QStringLiteral("&type=m3u_plus"));
        // derivePanelAddress must decode the password back to the raw text.
        QCOMPARE(address.password, password);
        NetworkAccessManager network;
        // Login uses its own network manager and a 400 ms time-out, so the Slow row fails quickly.
        const std::optional<PanelLogin> login = wait(panelLogin(network, address.apiUrl, 400ms));
        QTEST(login.has_value(), "ok");
        if (login) {
            QVERIFY(qAbs(login->timeOffset - 3600) <= 1);
            QCOMPARE(login->expiry, QStringLiteral("1767225600"));
        }
    }

    void detailsAndCasts()
    {
        const PanelDetails details
                = wait(m_repository->getDetails(ContentsType::movie, QStringLiteral("500001")));
        // The details answer is the panel's JSON object as received.
        QCOMPARE(details.answer.value(QLatin1String("info"))
                         .toObject()
                         .value(QLatin1String("genre"))
                         .toString(),
                 QStringLiteral("Action"));
        QVERIFY(wait(m_repository->getDetails(ContentsType::series, QStringLiteral("900000")))
                        .answer.contains(QLatin1String("episodes")));
        // An HTML reply gives empty details rather than an error.
        m_panel->setFault(QStringLiteral("get_vod_info"), FakePanel::Fault::Html);
        QVERIFY(wait(m_repository->getDetails(ContentsType::movie, QStringLiteral("500001")))
                        .isEmpty());

        m_repository->setTmdbAddresses(m_panel->baseUrl(), QStringLiteral("http://img"));
        const QList<CastModel> cast = wait(m_repository->getCasts(QStringLiteral("603")));
        QCOMPARE(cast.size(), 2);
        // A profile image is the image base plus a fixed size path plus the file name; a cast
        // member without a file gets the bare prefix.
        QCOMPARE(cast[0].profileImage, QStringLiteral("http://img/t/p/w220_and_h330_face/ann.jpg"));
        QCOMPARE(cast[1].profileImage, QStringLiteral("http://img/t/p/w220_and_h330_face"));
        const QList<CastMovieModel> movies
                = wait(m_repository->getMoviesOfCast(QStringLiteral("31")));
        QCOMPARE(movies.size(), 2);
        QCOMPARE(movies[0].releaseDate, QStringLiteral("1999-03-31"));
        // Wrong member types in the credits reply give an empty cast list.
        m_panel->setFault(QStringLiteral("credits"), FakePanel::Fault::WrongTypes);
        QVERIFY(wait(m_repository->getCasts(QStringLiteral("603"))).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestContentRepository)
#include "tst_contentrepository.moc"
