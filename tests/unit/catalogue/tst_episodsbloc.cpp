/*
 * Tests how readSeriesEpisodes turns panel series details into seasons and episodes with their
 * marks, and how EpisodsBloc loads a series from the panel or from an M3U catalogue. summary
 * flattens a parse result into one string, so each data row of read states its whole expected
 * outcome in one value. panelSeriesMarksAndSelection loads a full catalogue through ContentBloc
 * first, then checks status sequences, marks that flow back into ContentBloc and storage, and the
 * rules for selection, search and clear. m3uSeriesBringsItsOwnLists checks that an M3U series is
 * shown from the catalogue's own records.
 */
#include "catalogue/contentbloc.h"
#include "catalogue/contentrepository.h"
#include "catalogue/episodsbloc.h"
#include "catalogue/seriesepisodes.h"
#include "core/processvalues.h"
#include "fakepanel.h"
#include "l10n/applocalizations.h"
#include "playback/playerrepository.h"
#include "storagefixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using S = EpisodsProcessStatus;

namespace {
// Seasons as number/title/cover, episodes as id@season:title:icon:rating:duration:progress.
QString summary(const SeriesEpisodes &read)
{
    // The L and W suffixes follow the progress number and appear only for liked or watched
    // episodes; seasons and episodes are split by '|'.
    QStringList seasons, episods;
    for (const SeasonModel *season : read.seasons)
        seasons << season->seasonNumber() + QLatin1Char('/') + season->title() + QLatin1Char('/')
                        + season->cover();
    for (const EpisodModel *episod : read.episods)
        episods << episod->id() + QLatin1Char('@') + episod->season() + QLatin1Char(':')
                        + episod->title() + QLatin1Char(':') + episod->icon() + QLatin1Char(':')
                        + episod->rating() + QLatin1Char(':') + episod->duration()
                        + QLatin1Char(':') + QString::number(episod->progress())
                        + (episod->liked() ? "L" : "") + (episod->watched() ? "W" : "");
    return seasons.join(QLatin1Char(',')) + QLatin1Char('|') + episods.join(QLatin1Char(','));
}

// Panel seasons 1 and 3, the second with its number given as text. e1 is complete, e2 minimal, and
// e3 has an empty title and a numeric overview.
const QByteArray seasonsJson
        = R"("seasons":[{"name":"First","season_number":1,"cover":"c1"},{"name":"Extra","season_number":"3","cover":"c3"}])";
const QByteArray e1
        = R"({"id":"11","season":1,"episode_num":1,"title":"Pilot","info":{"plot":"p","movie_image":"i1","rating":8,"duration":"40"}})";
const QByteArray e2 = R"({"id":"12","season":1,"episode_num":2})";
const QByteArray e3
        = R"({"id":"21","season":2,"episode_num":1,"title":"","info":{"overview":5,"rating":9}})";
} // namespace

class TestEpisodsBloc : public QObject
{
    Q_OBJECT

    SeriesEpisodesInput input() const
    {
        // The marks mirror stored lists, with empty elements. Resume keys use
        // "series:episode-progress", and of the two entries for 21, the first (0.25) is the one
        // that shows.
        SeriesEpisodesInput in;
        in.seriesId = QStringLiteral("9");
        in.seriesTitle = QStringLiteral("Show");
        in.seriesIcon = QStringLiteral("icon");
        in.favorites = {QString(), QStringLiteral("9-12")};
        in.watched = {QStringLiteral("9-11"), QString()};
        in.resume = {QStringLiteral("9:21-0.25"), QStringLiteral("9:21-0.75")};
        in.seasonWord = QStringLiteral("Season");
        return in;
    }

private slots:
    void read_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("expected");
        // e1 is "Pilot", watched through "9-11". e2 has no title, so it becomes "Show-2" with the
        // series icon and is liked through "9-12". e3's empty title becomes "Show-1", and its info
        // yields neither icon nor rating. Season 2 has no panel entry, so it gets "Season 2" and
        // the series icon, while panel season 3 has no episodes and is left out.
        const QString both = QStringLiteral(
                "1/First/c1,2/Season "
                "2/icon|11@1:Pilot:i1:8:40:0W,12@1:Show-2:icon:0::0L,21@2:Show-1::0::0.25");
        QTest::newRow("episodes keyed by season") << "{" + seasonsJson + R"(,"episodes":{"1":[)"
                        + e1 + "," + e2 + R"(],"2":[)" + e3
                        + "]}}" << both;
        QTest::newRow("episodes as per-season lists")
                << "{" + seasonsJson + R"(,"episodes":[[)" + e1 + "," + e2 + "],[" + e3 + "]]}"
                << both;
        // Object keys keep panel order, so season 10 comes before 2. An episode without a title or
        // number becomes "Show-".
        QTest::newRow("keys keep the panel's order") << QByteArray(
                R"({"episodes":{"10":[{"id":"1","season":10}],"2":[{"id":"2","season":2}]}})")
                                                     << "10/Season 10/icon,2/Season "
                                                        "2/"
                                                        "icon|1@10:Show-:icon:0::0,2@2:Show-:icon:"
                                                        "0::0";
        // A panel season with a non-text cover is dropped, so season 1 is built from seasonWord
        // and the series icon.
        QTest::newRow("unreadable panel seasons are left out") << QByteArray(
                R"({"seasons":[{"name":"A","season_number":1,"cover":7}],"episodes":{"1":[{"id":"1","season":"1"}]}})")
                                                               << "1/Season "
                                                                  "1/icon|1@1:Show-:icon:0::0";
        // Text season "3" matches panel season 3, whose title and cover are used for the season
        // and as the episode's icon.
        QTest::newRow("text season picks the panel season's cover")
                << "{" + seasonsJson + R"(,"episodes":{"3":[{"id":"5","season":"3","title":"T"}]}})"
                << "3/Extra/c3|5@3:T:c3:0::0";
        // Each of the following rows makes readSeriesEpisodes return no value, which the test
        // turns into an empty string.
        QTest::newRow("no episodes member") << "{" + seasonsJson + "}" << QString();
        QTest::newRow("season key that is not a number")
                << QByteArray(R"({"episodes":{"x":[{"id":"1"}]}})") << QString();
        QTest::newRow("empty inner list") << QByteArray(R"({"episodes":[[]]})") << QString();
        QTest::newRow("extension not text")
                << QByteArray(R"({"episodes":{"1":[{"id":"1","container_extension":3}]}})")
                << QString();
        QTest::newRow("not an object") << QByteArray("[]") << QString();
    }

    void read()
    {
        QFETCH(QByteArray, json);
        const std::optional<SeriesEpisodes> result = readSeriesEpisodes(json, input());
        QTEST(result ? summary(*result) : QString(), "expected");
    }

    void panelSeriesMarksAndSelection()
    {
        FakePanel::Options options;
        options.catalogue.series = 3;
        FakePanel panel(options);
        StorageFixture store;
        auto repository = std::make_shared<ContentRepository>(store.storage);
        auto player = std::make_shared<PlayerRepository>(store.storage);
        processValues().panelApiUrl = panel.apiUrl();
        // false selects the panel-details path in EpisodsBloc.
        processValues().isM3uSource = false;
        ContentBloc content(repository, store.storage, player);
        content.loadContents();
        QTRY_COMPARE(content.state().status, ContentProcessStatus::LOADED);
        // With the ContentBloc passed in, episode marks also update the series in the content
        // lists.
        EpisodsBloc bloc(store.storage, player, &content);
        QList<S> seen;
        connect(&bloc, &EpisodsBloc::stateChanged, this, [&] { seen << bloc.state().status; });

        // Odd series send their episodes as lists and leave the last season out of "seasons".
        const ContentModel &series = content.state().series[1];
        const PanelDetails details
                = QCoro::waitFor(repository->getDetails(ContentsType::series, series.id()));
        // Loading runs synchronously, so seen is compared without waiting.
        bloc.loadEpisods(series, details);
        QCOMPARE(seen, QList<S>({S::LOADING, S::LOADED}));
        QCOMPARE(bloc.state().seasons.size(), 2);
        // A season missing from the panel's list is titled with the localised "season" word and
        // its number, and takes the series icon as cover.
        QCOMPARE(bloc.state().seasons[1].title(),
                 AppLocalizations::text("season") + QStringLiteral(" 2"));
        QCOMPARE(bloc.state().seasons[1].cover(), series.icon());
        QCOMPARE(bloc.state().episods.size(), 6);
        QCOMPARE(bloc.state().episods[2].title(), series.title() + QStringLiteral("-3"));

        const QString seriesId = series.id();
        // Like and watch keys join series and episode ids with '-'; the resume key below joins
        // them with ':'.
        const QString first = seriesId + QLatin1Char('-') + bloc.state().episods[0].id();
        const QString second = seriesId + QLatin1Char('-') + bloc.state().episods[1].id();
        seen.clear();
        // Liking an episode also likes its series in ContentBloc and stores ",seriesId" as a
        // favourite.
        bloc.liked(first, true);
        QTRY_COMPARE(seen, QList<S>({S::LIKE, S::LIKED}));
        QVERIFY(bloc.state().episods[0].liked());
        QTRY_VERIFY(content.state().series[1].liked());
        QCOMPARE(store.storage->getStringData(QStringLiteral("favorite-series")),
                 QLatin1Char(',') + seriesId);
        bloc.liked(second, true);
        bloc.liked(first, false);
        QTRY_VERIFY(!bloc.state().episods[0].liked() && bloc.state().episods[1].liked());
        // Unliking an episode leaves the series a favourite, and it was added only once.
        QCOMPARE(store.storage->getStringData(QStringLiteral("favorite-series")),
                 QLatin1Char(',') + seriesId);

        bloc.watched(first);
        QTRY_VERIFY(bloc.state().episods[0].watched());
        QTRY_VERIFY(content.state().series[1].watched());
        bloc.addToContinueEpisods(seriesId + QLatin1Char(':') + bloc.state().episods[1].id(), 0.5);
        QTRY_COMPARE(bloc.state().episods[1].progress(), 0.5);

        seen.clear();
        // Selecting episode 2 emits SELECTED_EPISOD and then SELECTED_SEASON.
        bloc.selectEpisod(false, 2);
        QTRY_COMPARE(seen, QList<S>({S::SELECTED_EPISOD, S::SELECTED_SEASON}));
        QCOMPARE(bloc.state().selectedEpisodIndex, 2);
        bloc.selectEpisod(true, 0); // already selected: nothing, the episode stays
        QTest::qWait(30);
        QCOMPARE(seen.size(), 2);
        QCOMPARE(bloc.state().selectedEpisodIndex, 2);
        // Moving to another season resets the episode index to -1.
        bloc.selectEpisod(true, 1);
        QTRY_COMPARE(bloc.state().selectedSeasonIndex, 1);
        QCOMPARE(bloc.state().selectedEpisodIndex, -1);

        bloc.searchTitle(QStringLiteral("pilot"));
        QCOMPARE(bloc.state().status, S::SEARCH);
        // clear() resets the status, episodes and search but keeps the selected season index.
        bloc.clear();
        QCOMPARE(bloc.state().status, S::INIT);
        QVERIFY(bloc.state().episods.isEmpty() && bloc.state().searchTitle.isEmpty());
        QCOMPARE(bloc.state().selectedSeasonIndex, 1);

        // Empty details give FAILED for a panel series.
        bloc.loadEpisods(series, PanelDetails());
        QCOMPARE(bloc.state().status, S::FAILED);
    }

    void m3uSeriesBringsItsOwnLists()
    {
        StorageFixture store;
        // Two entries of one show whose names differ only in the season.
        const QByteArray text("#EXTINF:-1 tvg-name=\"Show S01E01\",x\nhttp://h/series/1.mp4\n"
                              "#EXTINF:-1 tvg-name=\"Show S02E01\",x\nhttp://h/series/2.mp4\n");
        const M3uCatalogue catalogue
                = parseM3uText(std::string_view(text.constData(), text.size()), {});
        // In M3U mode no details and no ContentBloc are needed; nullptr is accepted.
        processValues().isM3uSource = true;
        EpisodsBloc bloc(store.storage, std::make_shared<PlayerRepository>(store.storage), nullptr);
        bloc.loadEpisods(catalogue.series[0], PanelDetails());
        QCOMPARE(bloc.state().status, S::LOADED);
        QCOMPARE(bloc.state().seasons.size(), 2);
        // Equal addresses show the bloc presents the catalogue's own episode records.
        QCOMPARE(&bloc.state().episods[1], &catalogue.series[0].episods()[1]);
        // Restores the process-wide flag so later tests take the panel path.
        processValues().isM3uSource = false;
    }
};

QTEST_GUILESS_MAIN(TestEpisodsBloc)
#include "tst_episodsbloc.moc"
