/*
 * Drives PlayerRepository's list edits against a real StorageRepository on disk and checks the
 * exact comma-separated text each edit leaves under its key. One repository and temporary home
 * serve the whole class. Each edits row selects a playlist named after its data tag, optionally
 * seeds the key, runs one of four operations, then compares the returned flag and the stored text.
 * A separate test shows that every operation fails when no playlist is selected. The last test
 * checks PersonalLists::shareOf, which reads a resume share back out of such text.
 */
#include "playback/playerrepository.h"
#include "storage/boxstore.h"
#include "storage/personallists.h"
#include "storage/storagerepository.h"

#include <QTemporaryDir>
#include <QTest>
#include <limits>

namespace {
// Marks rows where the key is not written at all, which differs from writing an empty string.
const QString absent = QStringLiteral("<absent>");
}

class TstPersonalLists : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::shared_ptr<StorageRepository> m_storage;

private slots:
    void initTestCase()
    {
        // The home is set before the repository opens its core box.
        BoxStore::setHome(m_dir.path());
        m_storage = std::make_shared<StorageRepository>();
        QVERIFY(QCoro::waitFor(m_storage->initCoreStorage()));
    }

    void cleanupTestCase()
    {
        // Drops the repository before BoxStore::closeAll closes the store's boxes.
        m_storage.reset();
        BoxStore::closeAll();
    }

    void edits_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("id");
        QTest::addColumn<double>("share");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("result");

        const int movie = int(ContentsType::movie);
        const int series = int(ContentsType::series);
        const int episod = int(ContentsType::episod);
        const int channel = int(ContentsType::channel);
        const double nan = std::numeric_limits<double>::quiet_NaN();

        // Favourites: appended, toggled off by the first equal entry.
        QTest::newRow("like on an empty list")
                << "liked" << movie << "12" << 0.0 << "favorite-movies" << absent << ",12" << true;
        // A comma always goes before an appended id, so liking on an absent key gives ",12".
        // Liking an id already present removes it together with its separator, leaving an empty
        // string rather than a lone comma.
        QTest::newRow("like again") << "liked" << movie << "12" << 0.0 << "favorite-movies"
                                    << ",12"
                                    << "" << true;
        // Only the first 12 goes; the later copy stays.
        QTest::newRow("unlike the first copy")
                << "liked" << movie << "12" << 0.0 << "favorite-movies"
                << "12,5,12"
                << "5,12" << true;
        QTest::newRow("like a series") << "liked" << series << "4" << 0.0 << "favorite-series"
                                       << "3"
                                       << "3,4" << true;
        QTest::newRow("like an episode") << "liked" << episod << "9-33" << 0.0 << "favorite-episods"
                                         << absent << ",9-33" << true;
        // Existing empty entries are kept as they are, and only the new id is appended.
        QTest::newRow("like a channel") << "liked" << channel << "7" << 0.0 << "favorite-channels"
                                        << ",1,,2"
                                        << ",1,,2,7" << true;
        // Programmes have no favourites list, so the call returns false. The empty key column
        // makes edits check that nothing was written.
        QTest::newRow("like a programme") << "liked" << int(ContentsType::program) << "7" << 0.0
                                          << "" << absent << "" << false;

        // Watched: put in front once, never removed.
        QTest::newRow("watch a channel") << "watched" << channel << "7" << 0.0 << "watched-channels"
                                         << absent << "7," << true;
        // Watched ids go in front with a trailing comma, the reverse of favourites.
        QTest::newRow("watch another") << "watched" << channel << "12" << 0.0 << "watched-channels"
                                       << "7,"
                                       << "12,7," << true;
        // An id already present leaves the text unchanged and still reports success.
        QTest::newRow("watch again") << "watched" << channel << "7" << 0.0 << "watched-channels"
                                     << "12,7,"
                                     << "12,7," << true;
        QTest::newRow("watch an episode")
                << "watched" << episod << "9-33" << 0.0 << "watched-episods"
                << "9-32,"
                << "9-33,9-32," << true;
        QTest::newRow("watch a file") << "watched" << int(ContentsType::file) << "a" << 0.0 << ""
                                      << absent << "" << false;

        // Resume positions: newest in front, one entry per match key, two decimals.
        QTest::newRow("resume a movie") << "resume" << movie << "5" << 0.456
                                        << "continue-watch-movies" << absent << "5-0.46," << true;
        // 0.456 is stored as 0.46 and the new entry goes first; the old 5-0.10 is dropped, and
        // 7-0.30 follows the new entry.
        QTest::newRow("resume it again")
                << "resume" << movie << "5" << 0.456 << "continue-watch-movies"
                << "7-0.30,5-0.10,"
                << "5-0.46,7-0.30," << true;
        // With two entries for id 5, only the first is replaced, so 5-0.90 survives at the end.
        QTest::newRow("only the first entry goes")
                << "resume" << movie << "5" << 0.5 << "continue-watch-movies"
                << "7-0.30,5-0.20,5-0.90"
                << "5-0.50,7-0.30,5-0.90" << true;
        // Entries are matched on the whole id before the dash, so 51 does not match 5.
        QTest::newRow("a longer id is another item")
                << "resume" << movie << "5" << 0.3 << "continue-watch-movies"
                << "51-0.20"
                << "5-0.30,51-0.20" << true;
        // Episode ids keep their colon and go under the episodes key.
        QTest::newRow("resume an episode")
                << "resume" << episod << "9:33" << 0.5 << "continue-watch-episods" << absent
                << "9:33-0.50," << true;
        // Series positions are stored in the movies list.
        QTest::newRow("a series resumes as a movie")
                << "resume" << series << "8" << 0.25 << "continue-watch-movies"
                << ""
                << "8-0.25," << true;
        // A share above 1 is stored as 1.00.
        QTest::newRow("share above 1") << "resume" << movie << "5" << 1.5 << "continue-watch-movies"
                                       << ""
                                       << "5-1.00," << true;
        // NaN is refused: the call returns false and the text is left alone.
        QTest::newRow("share not a number")
                << "resume" << movie << "5" << nan << "continue-watch-movies"
                << "7-0.30"
                << "7-0.30" << false;

        // Forgetting takes only the id; these rows show it editing the movies list, removing the
        // matching entry and its comma.
        QTest::newRow("forget a movie")
                << "unresume" << movie << "5" << 0.0 << "continue-watch-movies"
                << "7-0.30,5-0.20,"
                << "7-0.30," << true;
        // An id with no entry leaves the text unchanged, leading comma included, and still returns
        // true.
        QTest::newRow("forget an unknown movie")
                << "unresume" << movie << "5" << 0.0 << "continue-watch-movies"
                << ",51-0.20,"
                << ",51-0.20," << true;
    }

    void edits()
    {
        QFETCH(QString, operation);
        QFETCH(int, type);
        QFETCH(QString, id);
        QFETCH(double, share);
        QFETCH(QString, key);
        QFETCH(QString, before);
        QFETCH(QString, after);

        // Each row selects its own playlist, named after the data tag, so edits from earlier rows
        // are not carried into this one.
        QVERIFY(QCoro::waitFor(m_storage->initDataStroage(QTest::currentDataTag())));
        if (before != absent)
            m_storage->saveStringData(key, before);

        PlayerRepository player(m_storage);
        const auto kind = ContentsType(type);
        bool result = false;
        if (operation == QStringLiteral("liked"))
            result = QCoro::waitFor(player.liked(kind, id));
        else if (operation == QStringLiteral("watched"))
            result = QCoro::waitFor(player.watched(kind, id));
        else if (operation == QStringLiteral("resume"))
            result = QCoro::waitFor(player.saveToContinueWatching(kind, id, share));
        else
            result = QCoro::waitFor(player.removeFromContinueWatching(id));

        QTEST(result, "result");
        // Rows with no key expect a refusal to leave the playlist box with no entries at all.
        if (!key.isEmpty())
            QCOMPARE(m_storage->getStringData(key), after);
        else
            QCOMPARE(m_storage->playlistBox()->size(), 0);
    }

    void nothingWithoutAPlaylist()
    {
        // This repository has neither core storage nor a selected playlist.
        auto storage = std::make_shared<StorageRepository>();
        PlayerRepository player(storage);
        QVERIFY(!QCoro::waitFor(player.liked(ContentsType::movie, QStringLiteral("1"))));
        QVERIFY(!QCoro::waitFor(player.watched(ContentsType::movie, QStringLiteral("1"))));
        QVERIFY(!QCoro::waitFor(
                player.saveToContinueWatching(ContentsType::movie, QStringLiteral("1"), 0.5)));
        QVERIFY(!QCoro::waitFor(player.removeFromContinueWatching(QStringLiteral("1"))));
    }

    void shareOf_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("id");
        QTest::addColumn<double>("share");
        // shareOf reads the first entry whose id matches exactly, skipping 51 when looking for 5.
        QTest::newRow("first match") << "51-0.20,5-0.46,5-0.90"
                                     << "5" << 0.46;
        QTest::newRow("episode") << "9:33-0.50,"
                                 << "9:33" << 0.5;
        // A missing id, empty text and an entry with nothing after the dash all give 0.0.
        QTest::newRow("none") << ",7-0.30"
                              << "5" << 0.0;
        QTest::newRow("empty") << ""
                               << "5" << 0.0;
        QTest::newRow("no share") << "5-"
                                  << "5" << 0.0;
    }

    void shareOf()
    {
        QFETCH(QString, stored);
        QFETCH(QString, id);
        QTEST(PersonalLists::shareOf(stored, id), "share");
    }
};

QTEST_GUILESS_MAIN(TstPersonalLists)
#include "tst_personallists.moc"
