/*
 * Exercises StorageRepository's core box and per-playlist boxes on disk, through the box files and
 * lock files left under the store's home. init gives each test a new temporary directory, points
 * BoxStore at a subdirectory of it and opens core storage. cleanup deletes the repository, closes
 * every box the store still holds and only then removes the directory. The playlist tests select
 * playlists with initDataStroage. They check that plain and typed reads see only the selected
 * playlist's box, that a failed or superseded selection leaves no stray box, and that
 * openAndCloseDataStorage leaves the current box in place.
 */
#include "storage/box.h"
#include "storage/boxstore.h"
#include "storage/storagerepository.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TstStorageRepository : public QObject
{
    Q_OBJECT

private:
    // Held on the heap so each test gets a fresh directory and repository, created in init and
    // deleted in cleanup.
    QTemporaryDir *m_dir = nullptr;
    StorageRepository *m_storage = nullptr;

    // The test never creates this subdirectory itself; coreData checks that the core box file
    // appears inside it.
    QString home() const { return m_dir->path() + QStringLiteral("/localData"); }

    // Waits for the asynchronous selection and returns whether it succeeded.
    bool selectPlaylist(const QString &id)
    {
        return QCoro::waitFor(m_storage->initDataStroage(id));
    }

private slots:
    void init()
    {
        m_dir = new QTemporaryDir;
        BoxStore::setHome(home());
        m_storage = new StorageRepository;
        QVERIFY(QCoro::waitFor(m_storage->initCoreStorage()));
    }

    void cleanup()
    {
        // The repository goes first and the directory last, so no box is still open when its files
        // are removed.
        delete m_storage;
        BoxStore::closeAll();
        delete m_dir;
    }

    void coreData()
    {
        // initCoreStorage creates the core box file even before anything is saved.
        QVERIFY(QFile::exists(home() + QStringLiteral("/hive-qavora-box.hive")));
        // An absent key returns the given default, or a null string when no default is given.
        QCOMPARE(m_storage->getCoreData(QStringLiteral("enable-parent-control"),
                                        QStringLiteral("1")),
                 QStringLiteral("1"));
        QCOMPARE(m_storage->getCoreData(QStringLiteral("language-code")), QString());
        QVERIFY(m_storage->saveCoreData(QStringLiteral("language-code"), QString()));
        // A stored empty text is a value, not an absent key.
        QCOMPARE(m_storage->getCoreData(QStringLiteral("language-code"), QStringLiteral("en")),
                 QString());
        QVERIFY(QCoro::waitFor(m_storage->initCoreStorage())); // a second call keeps the box
        // Size 1: only language-code was saved, and it survived the second call.
        QCOMPARE(m_storage->coreBox()->size(), 1);
    }

    void coreBoxThatCannotOpen()
    {
        // A plain file sits where the home directory should be, so no box can be created beneath
        // it.
        QFile blocker(m_dir->path() + QStringLiteral("/not-a-directory"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // Closes the boxes init opened before the home is moved.
        BoxStore::closeAll();
        BoxStore::setHome(blocker.fileName());
        StorageRepository storage;
        QVERIFY(!QCoro::waitFor(storage.initCoreStorage()));
        // With no core box, reads fall back to the default and writes report failure.
        QCOMPARE(storage.getCoreData(QStringLiteral("lock-code"), QStringLiteral("5937")),
                 QStringLiteral("5937"));
        QVERIFY(!storage.saveCoreData(QStringLiteral("lock-code"), QStringLiteral("1234")));
    }

    void playlistKeysBeforeAnyPlaylist()
    {
        QCOMPARE(m_storage->getStringData(QStringLiteral("saved-movies")), QString());
        // With no playlist, reading a list under an absent key gives one empty element, like
        // splitting an empty string, while the typed favourites read gives none.
        QCOMPARE(m_storage->getListData(QStringLiteral("category-order-movie")), QStringList {""});
        QCOMPARE(m_storage->getFavoriteContents(ContentsType::movie), QStringList());
        // Writes with no selected playlist report failure.
        QVERIFY(!m_storage->saveStringData(QStringLiteral("saved-movies"), QStringLiteral("[]")));
        QVERIFY(!m_storage->saveListData(QStringLiteral("locked-movies"), {"1"}));
    }

    void listReading_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("absent");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("plain");
        QTest::addColumn<QStringList>("typed");

        const QString favourites = QStringLiteral("favorite-movies");
        // plain is getListData: absent and empty text both give one empty element. typed is
        // getFavoriteContents for movies, which gives an empty list in those two cases and
        // otherwise keeps empty fields as stored.
        QTest::newRow("absent") << favourites << true << "" << QStringList {""} << QStringList {};
        QTest::newRow("empty") << favourites << false << "" << QStringList {""} << QStringList {};
        QTest::newRow("one") << favourites << false << "12" << QStringList {"12"}
                             << QStringList {"12"};
        QTest::newRow("leading comma")
                << favourites << false << ",12,7" << QStringList {"", "12", "7"}
                << QStringList {"", "12", "7"};
        QTest::newRow("trailing comma")
                << favourites << false << "12,7," << QStringList {"12", "7", ""}
                << QStringList {"12", "7", ""};
        QTest::newRow("only a comma")
                << favourites << false << "," << QStringList {"", ""} << QStringList {"", ""};
    }

    void listReading()
    {
        QFETCH(QString, key);
        QFETCH(bool, absent);
        QFETCH(QString, stored);
        QVERIFY(selectPlaylist(QStringLiteral("lists")));
        if (!absent)
            QVERIFY(m_storage->saveStringData(key, stored));

        QTEST(m_storage->getListData(key), "plain");
        QTEST(m_storage->getFavoriteContents(ContentsType::movie), "typed");
        // Nothing above changes the text, and an absent key reads back as an empty string.
        QCOMPARE(m_storage->getStringData(key), stored);
        if (!absent) {
            // Written back as read, the text is unchanged.
            m_storage->saveListData(key, m_storage->getListData(key));
            QCOMPARE(m_storage->getStringData(key), stored);
        }
    }

    void typedKeys_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("favorites");
        QTest::addColumn<QString>("watched");
        QTest::addColumn<QString>("locked");

        QTest::newRow("movie") << int(ContentsType::movie) << "favorite-movies"
                               << "watched-movies"
                               << "locked-movies";
        // Episodes have favourites and watched lists but no locked list.
        QTest::newRow("episod") << int(ContentsType::episod) << "favorite-episods"
                                << "watched-episods"
                                << "";
        QTest::newRow("series") << int(ContentsType::series) << "favorite-series"
                                << "watched-series"
                                << "locked-series";
        QTest::newRow("channel") << int(ContentsType::channel) << "favorite-channels"
                                 << "watched-channels"
                                 << "locked-channels";
        // Programmes and files have none of the three lists.
        QTest::newRow("program") << int(ContentsType::program) << ""
                                 << ""
                                 << "";
        QTest::newRow("file") << int(ContentsType::file) << ""
                              << ""
                              << "";
    }

    void typedKeys()
    {
        QFETCH(int, type);
        QFETCH(QString, favorites);
        QFETCH(QString, watched);
        QFETCH(QString, locked);
        QVERIFY(selectPlaylist(QStringLiteral("typed")));
        // Every key of every kind holds something, so a wrong key shows as a wrong list.
        for (const char *kind : {"movies", "episods", "series", "channels"}) {
            for (const char *list : {"favorite", "watched", "locked"})
                m_storage->saveStringData(QStringLiteral("%1-%2").arg(list, kind),
                                          QStringLiteral("%1 %2").arg(list, kind));
        }
        // Turns an expected key such as favorite-movies into the single element stored under it,
        // "favorite movies"; no stored text holds a comma, so each list has one element. An empty
        // key means the kind has no such list.
        auto expected = [](const QString &key) {
            return key.isEmpty() ? QStringList() : QStringList {QString(key).replace(u'-', u' ')};
        };
        const auto kind = ContentsType(type);
        QCOMPARE(m_storage->getFavoriteContents(kind), expected(favorites));
        QCOMPARE(m_storage->getWatchedContents(kind), expected(watched));
        QCOMPARE(m_storage->getLockedCategories(kind), expected(locked));
    }

    void playlistsKeepSeparateBoxes()
    {
        QVERIFY(selectPlaylist(QStringLiteral("One")));
        // The playlist id becomes a lower-case box name with the qavora- prefix.
        QVERIFY(QFile::exists(home() + QStringLiteral("/qavora-one.hive")));
        m_storage->saveStringData(QStringLiteral("favorite-movies"), QStringLiteral(",1"));
        m_storage->saveStringData(QStringLiteral("saved-movies"), QStringLiteral("[1]"));

        QVERIFY(selectPlaylist(QStringLiteral("two")));
        QCOMPARE(m_storage->getFavoriteContents(ContentsType::movie), QStringList());
        QCOMPARE(m_storage->getStringData(QStringLiteral("saved-movies")), QString());
        m_storage->saveStringData(QStringLiteral("saved-movies"), QStringLiteral("[2]"));
        // The box of the playlist selected before is released.
        QVERIFY(!QFile::exists(home() + QStringLiteral("/qavora-one.lock")));

        // Selecting "one" after "One" reopens the same box, so the data written first is there
        // again.
        QVERIFY(selectPlaylist(QStringLiteral("one")));
        QCOMPARE(m_storage->getFavoriteContents(ContentsType::movie), (QStringList {"", "1"}));
        QCOMPARE(m_storage->getStringData(QStringLiteral("saved-movies")), QStringLiteral("[1]"));
        // setBoxName gives the same name that selection uses.
        QCOMPARE(m_storage->setBoxName(QStringLiteral("two")), QStringLiteral("qavora-two"));
    }

    void failedSelectionLeavesNoPlaylist()
    {
        QVERIFY(selectPlaylist(QStringLiteral("good")));
        m_storage->saveStringData(QStringLiteral("saved-m3u-data"), QStringLiteral("#EXTM3U"));
        // An id containing ../ is refused. The earlier selection is dropped too, so its data can
        // no longer be read.
        QVERIFY(!selectPlaylist(QStringLiteral("../escape")));
        QVERIFY(!m_storage->hasPlaylistBox());
        QCOMPARE(m_storage->getStringData(QStringLiteral("saved-m3u-data")), QString());
        // escape.hive beside home is where ../escape would have led.
        QVERIFY(!QFile::exists(m_dir->path() + QStringLiteral("/escape.hive")));
    }

    void overlappingSelectionsEndOnTheLastOne()
    {
        // Both selections start before either is awaited.
        auto first = m_storage->initDataStroage(QStringLiteral("first"));
        auto second = m_storage->initDataStroage(QStringLiteral("second"));
        QVERIFY(QCoro::waitFor(std::move(second)));
        // The first selection's result is not checked; only the final state matters.
        QCoro::waitFor(std::move(first));
        QVERIFY(m_storage->hasPlaylistBox());
        QCOMPARE(m_storage->playlistBox()->name(), QStringLiteral("qavora-second"));
        // The superseded playlist's box is not left registered in the store.
        QVERIFY(!BoxStore::find(QStringLiteral("qavora-first")));
    }

    void openAndCloseForDeletion()
    {
        QVERIFY(selectPlaylist(QStringLiteral("current")));
        m_storage->saveStringData(QStringLiteral("watched-movies"), QStringLiteral("3,"));

        // Opening and closing another playlist creates its file, releases its lock and leaves it
        // unregistered.
        QVERIFY(QCoro::waitFor(m_storage->openAndCloseDataStorage(QStringLiteral("other"))));
        QVERIFY(QFile::exists(home() + QStringLiteral("/qavora-other.hive")));
        QVERIFY(!QFile::exists(home() + QStringLiteral("/qavora-other.lock")));
        QVERIFY(!BoxStore::find(QStringLiteral("qavora-other")));

        // For the current playlist, the box stays selected and writable afterwards.
        QVERIFY(QCoro::waitFor(m_storage->openAndCloseDataStorage(QStringLiteral("current"))));
        QVERIFY(m_storage->hasPlaylistBox());
        QCOMPARE(m_storage->getStringData(QStringLiteral("watched-movies")), QStringLiteral("3,"));
        QVERIFY(m_storage->saveStringData(QStringLiteral("watched-movies"),
                                          QStringLiteral("4,3,")));
    }
};

QTEST_GUILESS_MAIN(TstStorageRepository)
#include "tst_storagerepository.moc"
