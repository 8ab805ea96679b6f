/*
 * Drives PlaylistRepository through an AccountFixture against three kinds of address: a real
 * BackendHttpServer on a SQLite file in the fixture's directory, ScriptedServer instances that
 * return whatever a test scripts, and a loopback address nothing answers. Tests set stored,
 * environment or fallback addresses and run load() or the fixture's reload. They then check
 * process values, core storage, the published playlist state, the fixture's counters and the
 * requests the scripted server logged. Answers are built and requests read with
 * DataEncodeRepository. Further tests cover version comparison, adding, editing and deleting
 * playlists, and the embedded back end.
 */
#include "accountfixture.h"
#include "backend/backendhttpserver.h"
#include "backend/embeddedbackend.h"
#include "scriptedserver.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

namespace {

// Port 1 on loopback; the tests expect nothing to listen there, so every request to it fails.
const QString deadBase = QStringLiteral("http://127.0.0.1:1/");

// Serialises data to JSON text, encodes it with customEncode and places the result under "data",
// the shape the client reads from a successful answer.
QByteArray encodedAnswer(const QJsonObject &data)
{
    return QJsonDocument(QJsonObject {{"data",
                                       DataEncodeRepository().customEncode(
                                               QString::fromUtf8(QJsonDocument(data).toJson()))}})
            .toJson();
}

// A minimal answer the client accepts: parent_synced "1" keeps it from uploading a PIN, and the
// empty urls list leads to an empty published playlist list.
QJsonObject validData()
{
    return {{"device_key", "KEY-FROM-ANSWER"},
            {"mac_address", "3C:52:82:1A:2B:3C"},
            {"parent_synced", "1"},
            {"urls", QJsonArray()}};
}

// The decoded fields of a request body the client sent.
QJsonObject requestFields(const QByteArray &body)
{
    const QString data = QJsonDocument::fromJson(body).object().value("data").toString();
    // A body without a decodable "data" text gives an empty object instead of failing.
    return DataEncodeRepository().customDecode(data).value_or(QJsonValue()).toObject();
}

} // namespace

class TestPlaylistRepository : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void storedAddressAnswers();
    void fallbacks_data();
    void fallbacks();
    void environmentAddress();
    void offlineWithStoredList();
    void offlineRetriesThenNoConnection();
    void unusableAnswers_data();
    void unusableAnswers();
    void newestVersionAndPin();
    void updateAvailable_data();
    void updateAvailable();
    void editPlaylist();
    void deletePlaylist();
    void embeddedBackend();

private:
    std::unique_ptr<AccountFixture> m_fixture;
    std::unique_ptr<BackendHttpServer> m_backend;
    QString m_backendFile;

    QString backendBase() const { return m_backend->baseUrl(); }
    // Makes base the only fallback and runs one full load to completion.
    void loadFrom(const QString &base)
    {
        m_fixture->repository->setFallbackBaseUrls({base});
        QCoro::waitFor(m_fixture->repository->load());
    }
};

void TestPlaylistRepository::init()
{
    m_fixture = std::make_unique<AccountFixture>();
    m_backendFile = m_fixture->dir.filePath("backend.sqlite");
    // A fresh back end on a file in the new fixture's directory, so no device or playlist carries
    // over between tests.
    m_backend = std::make_unique<BackendHttpServer>();
    QString error;
    // Port 0 leaves the choice of port to the server; backendBase() reads the address back from
    // it.
    QVERIFY2(m_backend->start(m_backendFile, BackendConfig(), "127.0.0.1", 0, &error),
             qPrintable(error));
}

void TestPlaylistRepository::cleanup()
{
    m_fixture.reset();
    m_backend.reset();
}

void TestPlaylistRepository::storedAddressAnswers()
{
    AccountFixture &f = *m_fixture;
    ScriptedServer fallback;
    f.storage().saveCoreData("server-api-url", backendBase());
    // The fallback is there only to show it is never asked while the stored address answers.
    f.repository->setFallbackBaseUrls({fallback.baseUrl()});

    QCoro::waitFor(f.repository->load());
    QCOMPARE(fallback.paths(), QStringList());
    // The address that answered is both published and stored.
    QCOMPARE(processValues().apiBaseUrl, backendBase());
    QCOMPARE(f.storage().getCoreData("server-api-url"), backendBase());
    const QString key = processValues().deviceKey;
    QVERIFY(!key.isEmpty());
    QCOMPARE(f.storage().getCoreData("device-key"), key);
    QCOMPARE(processValues().deviceMacAddress, QStringLiteral("3C:52:82:1A:2B:3C"));
    QCOMPARE(f.storage().getCoreData("mac-address"), processValues().deviceMacAddress);
    // A new device: an empty list is published, nothing can be selected, no way home.
    QCOMPARE(f.playListBloc->state().status, PlayListProcessStatus::UPDATED);
    QCOMPARE(f.playListBloc->state().playlists->size(), 0);
    // The empty list is also stored, as the text "[]".
    QCOMPARE(f.storage().getCoreData("playlists"), QStringLiteral("[]"));
    QCOMPARE(f.wentHome, 0);
    QCOMPARE(f.loadRequests, QStringList());

    // The back end was told the default PIN because it had none.
    m_backend.reset();
    {
        // The server is destroyed first, so the store opens its file alone; "5937" is the PIN the
        // test expects to find for this device.
        BackendStore store;
        QString error;
        QVERIFY(store.open(m_backendFile, &error));
        QVERIFY(store.pinMatches(store.findDeviceByMacAddress("3C:52:82:1A:2B:3C")->id, "5937"));
    }
}

void TestPlaylistRepository::fallbacks_data()
{
    QTest::addColumn<bool>("storedIsScripted");
    QTest::addColumn<QStringList>("fallbacks"); // "dead", "scripted", "backend"
    // Count of authenticate requests that reached the scripted server.
    QTest::addColumn<int>("scriptedHits");

    QTest::newRow("no stored address, first fallback unreachable")
            << false << QStringList {"dead", "backend"} << 0;
    QTest::newRow("stored address answers without data") << true << QStringList {"backend"} << 1;
    // The stored scripted address is tried once, and the equal fallback is not tried again, so the
    // scripted server sees one request, not two.
    QTest::newRow("fallback equal to the stored address is skipped")
            << true << QStringList {"scripted", "dead", "backend"} << 1;
    QTest::newRow("fallback without data is passed over")
            << false << QStringList {"scripted", "backend"} << 1;
}

void TestPlaylistRepository::fallbacks()
{
    QFETCH(bool, storedIsScripted);
    QFETCH(QStringList, fallbacks);
    QFETCH(int, scriptedHits);
    AccountFixture &f = *m_fixture;
    ScriptedServer scripted; // answers {"data":null}
    if (storedIsScripted)
        f.storage().saveCoreData("server-api-url", scripted.baseUrl());
    QStringList bases;
    // Turns each kind into an address, keeping the order given.
    for (const QString &kind : fallbacks)
        bases.append(kind == "dead"               ? deadBase
                             : kind == "scripted" ? scripted.baseUrl()
                                                  : backendBase());
    f.repository->setFallbackBaseUrls(bases);

    QCoro::waitFor(f.repository->load());
    QCOMPARE(scripted.hits("authenticate"), scriptedHits);
    // Whatever was tried first, the address that answered with data replaces the stored one.
    QCOMPARE(f.storage().getCoreData("server-api-url"), backendBase());
    QCOMPARE(processValues().apiBaseUrl, backendBase());
    QVERIFY(!processValues().deviceKey.isEmpty());
    QCOMPARE(f.noConnection, 0);
}

void TestPlaylistRepository::environmentAddress()
{
    AccountFixture &f = *m_fixture;
    ScriptedServer fallback;
    processValues().apiBaseUrl = backendBase(); // API_URL, with nothing stored yet
    f.repository->setFallbackBaseUrls({fallback.baseUrl()});
    QCoro::waitFor(f.repository->load());
    QCOMPARE(fallback.paths(), QStringList());
    QCOMPARE(processValues().apiBaseUrl, backendBase());
    QVERIFY(!processValues().deviceKey.isEmpty());
    QCOMPARE(f.storage().getCoreData("server-api-url"), QString()); // only a fallback is stored

    // Unreachable, it is treated like a stored address: offline at once.
    processValues().apiBaseUrl = deadBase;
    QCoro::waitFor(f.repository->load());
    QCOMPARE(fallback.paths(), QStringList());
    QCOMPARE(f.noConnection, 0); // the answer above left a playlist list to start from
}

void TestPlaylistRepository::offlineWithStoredList()
{
    AccountFixture &f = *m_fixture;
    ScriptedServer fallback;
    f.storage().saveCoreData("server-api-url", deadBase);
    // Everything an offline start needs is stored beforehand: the list, the device key, the MAC
    // address and the recent playlist id.
    f.storage().saveCoreData(
            "playlists",
            R"([{"id":4,"url":"http://127.0.0.1:1/a.m3u","name":"A"},{"id":9,"url":"http://127.0.0.1:1/b.m3u"}])");
    f.storage().saveCoreData("device-key", "STORED-KEY");
    f.storage().saveCoreData("mac-address", "02:00:00:00:00:01");
    f.storage().saveCoreData("recent-playlist-id", "9");
    f.repository->setFallbackBaseUrls({fallback.baseUrl()});

    QCoro::waitFor(f.repository->load());
    QCOMPARE(fallback.paths(), QStringList()); // a failing stored address goes offline at once
    QCOMPARE(processValues().deviceKey, QStringLiteral("STORED-KEY"));
    QCOMPARE(processValues().deviceMacAddress, QStringLiteral("02:00:00:00:00:01"));
    QCOMPARE(f.playlistIds(), (QStringList {"4", "9"}));
    // The second stored playlist has no name, so it takes the "Unknown" title.
    QCOMPARE(f.playListBloc->state().playlists->at(1)->title, QStringLiteral("Unknown"));
    // Start-up selection: the recent playlist, no panel there, so its address is read as M3U.
    QCOMPARE(f.playListBloc->state().selectedPlaylistId, std::optional<QString>("9"));
    QCOMPARE(f.loadRequests, QStringList {"http://127.0.0.1:1/b.m3u"});
    QVERIFY(processValues().isM3uSource);
    QCOMPARE(f.wentHome, 1);
    QCOMPARE(f.noConnection, 0);
}

void TestPlaylistRepository::offlineRetriesThenNoConnection()
{
    AccountFixture &f = *m_fixture;
    ScriptedServer scripted; // answers without data
    // No stored address: the dead fallback fails, then the scripted one answers without data.
    f.repository->setFallbackBaseUrls({deadBase, scripted.baseUrl()});
    QCoro::waitFor(f.repository->load());
    // Three authenticate requests reach the scripted server before the load gives up. That one
    // failed load counts as one noConnection, and the attempt counter is back to 0.
    QCOMPARE(scripted.hits("authenticate"), 3);
    QCOMPARE(f.noConnection, 1);
    QCOMPARE(f.repository->loadAttempts(), 0);
    // Nothing was published, so the list state is still INIT.
    QCOMPARE(f.playListBloc->state().status, PlayListProcessStatus::INIT);

    // The view's reload runs the whole sequence again.
    f.reload();
    // Reload runs asynchronously, so the test polls for the second noConnection; three more
    // requests make six.
    QTRY_COMPARE(f.noConnection, 2);
    QCOMPARE(scripted.hits("authenticate"), 6);

    // Once the back end answers, the application starts.
    scripted.answer(200, encodedAnswer(validData()));
    f.reload();
    QTRY_COMPARE(f.playListBloc->state().status, PlayListProcessStatus::UPDATED);
    // The key now comes from the scripted answer, and no further noConnection was counted.
    QCOMPARE(processValues().deviceKey, QStringLiteral("KEY-FROM-ANSWER"));
    QCOMPARE(f.noConnection, 2);
    QTest::qWait(200); // the sequence ends 50 ms after publishing; let it finish before teardown
}

void TestPlaylistRepository::unusableAnswers_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("usable");

    // Copies validData, sets one member to value and encodes the result, so each row differs from
    // a valid answer in one place only.
    auto with = [](const char *member, const QJsonValue &value) {
        QJsonObject data = validData();
        data.insert(QLatin1String(member), value);
        return encodedAnswer(data);
    };
    QTest::newRow("valid") << 200 << encodedAnswer(validData()) << true;
    QTest::newRow("valid with windows")
            << 200
            << with("windows",
                    QJsonObject {{"version", "2.0"}, {"downloads", QJsonArray {"https://d/x.exe"}}})
            << true;
    QTest::newRow("windows null") << 200 << with("windows", QJsonValue::Null) << true;
    QTest::newRow("non-text key taken by its text") << 200 << with("device_key", 12345) << true;
    // A valid body with status 500 still counts as unusable.
    QTest::newRow("server error") << 500 << encodedAnswer(validData()) << false;
    QTest::newRow("not json") << 200 << QByteArray("<html>maintenance</html>") << false;
    QTest::newRow("json list") << 200 << QByteArray("[1,2]") << false;
    QTest::newRow("data undecodable")
            << 200 << QByteArray(R"({"data":"bm90IGVuY29kZWQ="})") << false;
    QTest::newRow("data not a text")
            << 200 << QByteArray(R"({"data":{"device_key":"x"}})") << false;
    QTest::newRow("version not a text")
            << 200 << with("windows", QJsonObject {{"version", 2}}) << false;
    QTest::newRow("downloads not texts")
            << 200 << with("windows", QJsonObject {{"version", "2"}, {"downloads", QJsonArray {1}}})
            << false;
    QTest::newRow("downloads not a list")
            << 200 << with("windows", QJsonObject {{"downloads", "https://d/x.exe"}}) << false;
    QTest::newRow("windows not an object") << 200 << with("windows", "2.0") << false;
    QTest::newRow("urls with a bad playlist")
            << 200 << with("urls", QJsonArray {QJsonObject {{"id", 1}}}) << true;
}

void TestPlaylistRepository::unusableAnswers()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, usable);
    AccountFixture &f = *m_fixture;
    ScriptedServer scripted;
    scripted.answer(status, body);
    loadFrom(scripted.baseUrl());
    // A usable answer is taken on the first request; an unusable one is retried up to three
    // requests and ends in one noConnection.
    QCOMPARE(f.noConnection, usable ? 0 : 1);
    QCOMPARE(scripted.hits("authenticate"), usable ? 1 : 3);
    // device-key is stored only from a usable answer.
    QCOMPARE(f.storage().getCoreData("device-key").isEmpty(), !usable);
    // currentDataTag picks out the one usable row whose playlist list is bad.
    if (usable && QByteArray(QTest::currentDataTag()) == "urls with a bad playlist") {
        // The answer is kept, but its list is rejected as a whole: nothing is published.
        QCOMPARE(f.playListBloc->state().status, PlayListProcessStatus::INIT);
        QCOMPARE(f.storage().getCoreData("playlists"), QString());
    }
}

void TestPlaylistRepository::newestVersionAndPin()
{
    AccountFixture &f = *m_fixture;
    ScriptedServer scripted;
    QJsonObject data = validData();
    // Without parent_synced, the client uploads the PIN as part of the load.
    data.remove("parent_synced");
    data.insert("windows",
                QJsonObject {{"version", "1.0.10"},
                             {"downloads", QJsonArray {"https://d/a.exe", "https://d/b.exe"}}});
    scripted.answer(200, encodedAnswer(data));
    // The PIN upload must have happened before the list is published.
    int pinUploadsWhenPublished = -1;
    // Sampled on every state change, so the value left is the upload count at the moment the list
    // was last published.
    connect(f.playListBloc.get(), &PlayListBloc::stateChanged, this,
            [&] { pinUploadsWhenPublished = scripted.hits("parent-control/update"); });

    loadFrom(scripted.baseUrl());
    QCOMPARE(processValues().latestVersion, QStringLiteral("1.0.10"));
    QVERIFY(processValues().updateAvailable);
    // The static appExeFileUrls() returns the downloads of the answer just loaded, in their order.
    QCOMPARE(PlaylistRepository::appExeFileUrls(),
             (QStringList {"https://d/a.exe", "https://d/b.exe"}));
    QCOMPARE(pinUploadsWhenPublished, 1);
    const QStringList paths = scripted.paths();
    // The PIN upload is the last request of the load.
    QCOMPARE(paths.last(), QStringLiteral("/parent-control/update"));
    const QJsonObject pin = requestFields(scripted.bodies().last());
    QCOMPARE(pin.value("parent_control").toString(), QStringLiteral("5937"));
    QCOMPARE(pin.value("mac_address").toString(), QStringLiteral("3C:52:82:1A:2B:3C"));
    // Besides parent_control and mac_address, two more fields go with the PIN.
    QCOMPARE(pin.keys().size(), 4);

    // The user's own PIN is sent when one is set; a synced back end is not told again.
    f.storage().saveCoreData("lock-code", "2468");
    QCoro::waitFor(f.repository->load());
    QCOMPARE(requestFields(scripted.bodies().last()).value("parent_control").toString(),
             QStringLiteral("2468"));
    // With parent_synced "1", no upload follows the next load, so the count stays at the two
    // earlier ones.
    data.insert("parent_synced", "1");
    scripted.answer(200, encodedAnswer(data));
    QCoro::waitFor(f.repository->load());
    QCOMPARE(scripted.hits("parent-control/update"), 2);

    // The authenticate request carries the device in Base64 and the application's version.
    const QJsonObject authenticate = requestFields(scripted.bodies().first());
    QCOMPARE(authenticate.value("app_device_id").toString(),
             QString::fromLatin1(processValues().deviceId.toUtf8().toBase64()));
    QCOMPARE(authenticate.value("app_device_mac_win11").toString(),
             QStringLiteral("M0M6NTI6ODI6MUE6MkI6M0M="));
    // This is the installed version, which is why 1.0.10 counted as newer above.
    QCOMPARE(authenticate.value("version").toString(), QStringLiteral("1.0.9"));
    QCOMPARE(authenticate.value("app_type").toString(), QStringLiteral("windows"));
}

void TestPlaylistRepository::updateAvailable_data()
{
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("newest");
    QTest::addColumn<bool>("available");
    // Row names follow joining each version's digits into one integer and comparing: 109 < 1010,
    // 120 < 121, and 199 > 20 for 1.9.9 against 2.0.
    QTest::newRow("1.0.9 -> 1.0.10") << "1.0.9"
                                     << "1.0.10" << true;
    QTest::newRow("1.2.0 -> 1.2.1") << "1.2.0"
                                    << "1.2.1" << true;
    QTest::newRow("1.9.9 -> 2.0 (199 vs 20)") << "1.9.9"
                                              << "2.0" << false;
    QTest::newRow("equal") << "1.2.0"
                           << "1.2.0" << false;
    // In these rows an empty or non-numeric newest version gives no update, while a non-numeric
    // installed version does.
    QTest::newRow("no newest") << "1.2.0"
                               << "" << false;
    QTest::newRow("newest not a number") << "1.2.0"
                                         << "beta" << false;
    QTest::newRow("installed not a number") << "dev"
                                            << "0.0.1" << true;
}

void TestPlaylistRepository::updateAvailable()
{
    QFETCH(QString, installed);
    QFETCH(QString, newest);
    QTEST(PlaylistRepository::updateAvailable(installed, newest), "available");
}

void TestPlaylistRepository::editPlaylist()
{
    AccountFixture &f = *m_fixture;
    // Loads against the real back end so that playlist edits reach it.
    loadFrom(backendBase());
    PlaylistRepository &repository = *f.repository;

    // The first playlist is added and selected; an address without scheme gets "http://".
    QVERIFY(QCoro::waitFor(repository.editPlaylist(
            "", "Home", "127.0.0.1:1/get.php?username=u&password=p", "general")));
    QCOMPARE(f.playListBloc->state().playlists->size(), 1);
    const PlayListPtr first = f.playListBloc->state().playlists->first();
    QCOMPARE(first->url, QStringLiteral("http://127.0.0.1:1/get.php?username=u&password=p"));
    QCOMPARE(first->title, QStringLiteral("Home"));
    // Selection completes after editPlaylist returns, so the test polls for it.
    QTRY_COMPARE(f.playListBloc->state().selectedPlaylistId, std::optional<QString>(first->id));
    QCOMPARE(f.loadRequests, QStringList {first->url}); // the panel is unreachable: read as M3U

    // A second one is appended and not selected; "https://" anywhere leaves the address alone.
    QVERIFY(QCoro::waitFor(repository.editPlaylist(
            "", "Proxy", "proxy.example/fetch?u=https://lists.example/a.m3u", "general")));
    QCOMPARE(f.playListBloc->state().playlists->at(1)->url,
             QStringLiteral("proxy.example/fetch?u=https://lists.example/a.m3u"));
    QCOMPARE(f.playListBloc->state().selectedPlaylistId, std::optional<QString>(first->id));

    // Editing replaces the record in place.
    QVERIFY(QCoro::waitFor(
            repository.editPlaylist(first->id, "Renamed", "http://127.0.0.1:1/x.m3u", "general")));
    QCOMPARE(f.playListBloc->state().playlists->size(), 2);
    QCOMPARE(f.playListBloc->state().playlists->at(0)->title, QStringLiteral("Renamed"));
    QCOMPARE(f.playListBloc->state().playlists->at(0)->id, first->id);

    // Failures change nothing.
    const QList<PlayListPtr> before = *f.playListBloc->state().playlists;
    // An id the back end does not know fails, and so does an edit while the API address is
    // unreachable.
    QVERIFY(!QCoro::waitFor(
            repository.editPlaylist("424242", "Ghost", "http://x.example/", "general")));
    processValues().apiBaseUrl = deadBase;
    QVERIFY(!QCoro::waitFor(
            repository.editPlaylist("", "Offline", "http://x.example/", "general")));
    QCOMPARE(*f.playListBloc->state().playlists, before);

    // The back end kept them: the next start lists both.
    loadFrom(backendBase());
    QCOMPARE(f.playlistIds().size(), 2);
}

void TestPlaylistRepository::deletePlaylist()
{
    AccountFixture &f = *m_fixture;
    loadFrom(backendBase());
    PlaylistRepository &repository = *f.repository;
    // Adds three playlists in order; only the first becomes selected.
    for (const char *name : {"A", "B", "C"})
        QVERIFY(QCoro::waitFor(repository.editPlaylist(
                "", name, QStringLiteral("http://127.0.0.1:1/%1.m3u").arg(name), "general")));
    QStringList ids = f.playlistIds();
    QTRY_COMPARE(f.playListBloc->state().selectedPlaylistId, std::optional<QString>(ids.at(0)));

    // The selected playlist at position 0 of three: position 1 is selected.
    QVERIFY(QCoro::waitFor(repository.deletePlaylist(ids.at(0))));
    // The remaining ids keep their order.
    QCOMPARE(f.playlistIds(), (QStringList {ids.at(1), ids.at(2)}));
    QTRY_COMPARE(f.playListBloc->state().selectedPlaylistId, std::optional<QString>(ids.at(1)));
    QVERIFY(QFile::exists(f.dir.filePath("qavora-" + ids.at(0) + ".hive"))); // its box stays

    // The selected one at the last position: its predecessor is selected.
    QCoro::waitFor(f.playListBloc->selectPlayList(ids.at(2), false));
    QVERIFY(QCoro::waitFor(repository.deletePlaylist(ids.at(2))));
    QTRY_COMPARE(f.playListBloc->state().selectedPlaylistId, std::optional<QString>(ids.at(1)));
    // No catalogue clearing happens while playlists remain.
    QCOMPARE(f.cleared, 0);

    // Unknown to the back end: false, nothing changes.
    QVERIFY(!QCoro::waitFor(repository.deletePlaylist("424242")));
    QCOMPARE(f.playlistIds(), QStringList {ids.at(1)});

    // The only playlist: the catalogue is cleared.
    QVERIFY(QCoro::waitFor(repository.deletePlaylist(ids.at(1))));
    // Deleting the last remaining playlist clears the catalogue once and leaves an empty list.
    QCOMPARE(f.cleared, 1);
    QCOMPARE(f.playlistIds(), QStringList());
}

void TestPlaylistRepository::embeddedBackend()
{
    AccountFixture &f = *m_fixture;
    // Points the local data path at the fixture directory, where the embedded back end's file is
    // looked for after it stops.
    processValues().localDataPath = f.dir.path();
    QVERIFY(EmbeddedBackend::isNeeded()); // the default build names no back end
    const QString base = EmbeddedBackend::startIfNeeded();
    QVERIFY(base.startsWith("http://127.0.0.1:"));
    // A stale address from an earlier start is not used.
    f.storage().saveCoreData("server-api-url", deadBase);
    // useBackend makes the embedded address win over the stale stored one, which the load then
    // replaces.
    f.repository->useBackend(base);
    QCoro::waitFor(f.repository->load());
    QCOMPARE(processValues().apiBaseUrl, base);
    QCOMPARE(f.storage().getCoreData("server-api-url"), base);
    QVERIFY(!processValues().deviceKey.isEmpty());
    // A playlist added through the embedded back end gets selected, as with the real one.
    QVERIFY(QCoro::waitFor(
            f.repository->editPlaylist("", "Local", "http://127.0.0.1:1/l.m3u", "general")));
    QTRY_VERIFY(f.playListBloc->state().selectedPlaylistId.has_value());
    EmbeddedBackend::stop();
    QVERIFY(QFile::exists(f.dir.filePath("service-backend.sqlite")));

    // A configured back end needs no embedded one.
    processValues().apiBaseUrl = "https://api.example/";
    // Once an API address is set, isNeeded is false and startIfNeeded returns an empty text.
    QVERIFY(!EmbeddedBackend::isNeeded());
    QCOMPARE(EmbeddedBackend::startIfNeeded(), QString());
}

QTEST_GUILESS_MAIN(TestPlaylistRepository)
#include "tst_playlistrepository.moc"
