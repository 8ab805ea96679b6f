/*
 * Starts the back-end HTTP server on a fresh database for each test and talks to it over HTTP the
 * way the application does. Client signs each request with RequestSignature headers and sends the
 * JSON fields customEncode'd under a "data" key; SendOptions lets a test break either step. The
 * tests cover device registration, the version notice, playlist adding, editing and deleting
 * across devices, PIN upload, refused requests, path normalisation, schema migration and the
 * standalone server tool. main runs the whole suite on SQLite, then again on a ThrowawayPostgres
 * instance when one can be started, adding up the failures. rowCount and execute open their own
 * named connections to inspect or change the database directly.
 */
#include "backend/backendhttpserver.h"
#include "codec/requestsignature.h"
#include "qavora/settings.h"

#include <QCoroNetworkReply>
#include <QCoroTask>
#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSslError>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

// The device id and adapter address used by default in every signature and authenticate request.
const QString deviceId = QStringLiteral("4C4C4544-004B-3510-805A-C4C04F4E3332");
const QString deviceMac = QStringLiteral("3C:52:82:1A:2B:3C");

// Status is 0 when the reply carries no HTTP status, and body is empty when the reply is not a
// JSON object.
struct Answer
{
    int status = 0;
    QJsonObject body;
};

// Defaults give a correctly signed POST of the encoded fields; each member breaks one part.
// timeOffsetMs shifts the signed time, sign false drops the headers, signingCodec signs with other
// keys, and method replaces POST.
struct SendOptions
{
    QString signedDevice = deviceId;
    qint64 timeOffsetMs = 0;
    bool sign = true;
    std::optional<DataEncodeRepository> signingCodec;
    QByteArray rawBody; // sent as is when set
    QByteArray method = "POST";
};

// Speaks to the back end the way the application does, with knobs to misbehave.
class Client
{
public:
    // The base is expected to end in '/', since send appends paths to it as plain text.
    explicit Client(QString base)
        : m_base(std::move(base))
    {
        // The HTTPS test serves a certificate made on the spot.
        QObject::connect(
                &m_network, &QNetworkAccessManager::sslErrors, &m_network,
                [](QNetworkReply *reply, const QList<QSslError> &) { reply->ignoreSslErrors(); });
    }

    // Builds the URL by plain concatenation, so "/playlists" on a base ending in '/' gives a
    // double slash the server has to collapse; blocks until the reply has finished.
    Answer send(const QString &path, const QJsonObject &fields,
                const SendOptions &options = SendOptions {})
    {
        const DataEncodeRepository codec;
        QNetworkRequest request(QUrl(m_base + path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
        if (options.sign) {
            // The signed time is in milliseconds since the epoch; a test offset of -(window + 5)
            // seconds becomes the same number of milliseconds behind now.
            const QString time
                    = QString::number(QDateTime::currentMSecsSinceEpoch() + options.timeOffsetMs);
            // Without a signingCodec the signature uses the same default codec that encodes the
            // body.
            const DataEncodeRepository signer = options.signingCodec.value_or(codec);
            // The signature covers the signed device id and the app_type and version taken from
            // the fields, so a field set without them signs empty strings.
            for (const auto &[name, value] : RequestSignature::headers(
                         signer, options.signedDevice, fields.value("app_type").toString(),
                         fields.value("version").toString(), time))
                request.setRawHeader(name, value);
        }
        // A null array means no raw body was given; the empty "none" in refused_data is null too,
        // so those rows still send encoded fields.
        QByteArray body = options.rawBody;
        if (body.isNull()) {
            const QString data = codec.customEncode(
                    QString::fromUtf8(QJsonDocument(fields).toJson(QJsonDocument::Compact)));
            body = QJsonDocument(QJsonObject {{"data", data}}).toJson(QJsonDocument::Compact);
        }
        // sendCustomRequest lets the wrong-method row send a GET that still carries a body.
        QNetworkReply *reply = m_network.sendCustomRequest(request, options.method, body);
        QCoro::waitFor(qCoro(reply).waitForFinished());
        Answer answer {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                       QJsonDocument::fromJson(reply->readAll()).object()};
        reply->deleteLater();
        return answer;
    }

    // Base64-encodes the id and adapter address, and sends the address under both adapter keys;
    // authenticate(QString()) thus sends an encoded empty address.
    static QJsonObject authenticateFields(const QString &mac = deviceMac,
                                          const QString &id = deviceId)
    {
        const DataEncodeRepository codec;
        return {{"app_device_id", codec.base64EncodeString(id)},
                {"app_device_mac", codec.base64EncodeString(mac)},
                {"app_device_mac_win11", codec.base64EncodeString(mac)},
                {"app_type", "windows"},
                {"version", "1.0.9"}};
    }

    // The adapter address here is sent unencoded, unlike in authenticateFields; an empty
    // playlist_id asks for a new playlist, a numeric one edits that playlist.
    static QJsonObject playlistFields(const QString &macAddress, const QString &id,
                                      const QString &name, const QString &url)
    {
        return {{"app_device_id", DataEncodeRepository().base64EncodeString(deviceId)},
                {"app_type", "windows"},
                {"version", "1.0.9"},
                {"mac_address", macAddress},
                {"playlist_id", id},
                {"playlist_name", name},
                {"playlist_url", url},
                {"playlist_type", "general"}};
    }

    static QJsonObject deleteFields(const QString &macAddress, const QString &id)
    {
        return {{"app_device_id", DataEncodeRepository().base64EncodeString(deviceId)},
                {"app_type", "windows"},
                {"version", "1.0.9"},
                {"mac_address", macAddress},
                {"playlist_id", id}};
    }

    static QJsonObject pinFields(const QString &macAddress, const QString &pin)
    {
        return {{"mac_address", macAddress},
                {"parent_control", pin},
                {"app_type", "windows"},
                {"version", "1.0.9"}};
    }

    // The decoded "data" of an authenticate answer.
    QJsonObject authenticate(const QString &mac = deviceMac)
    {
        const Answer answer = send("authenticate", authenticateFields(mac));
        if (answer.status != 200)
            return {};
        return DataEncodeRepository()
                .customDecode(answer.body.value("data").toString())
                .value_or(QJsonValue())
                .toObject();
    }

private:
    QString m_base;
    QNetworkAccessManager m_network;
};

// Returns -1 when the database cannot be opened or the query fails. The inner scope destroys the
// connection handle before removeDatabase, which Qt needs to drop the connection without a
// warning.
int rowCount(const QString &database, const char *table)
{
    // A connection of our own to the same database.
    int count = -1;
    {
        QSqlDatabase db = BackendStore::addConnection(database, "inspect");
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)))
                && query.next())
                count = query.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase("inspect");
    return count;
}

// Runs the statements in order and stops at the first failure, since && skips the rest once ok is
// false; false also when the database does not open.
bool execute(const QString &database, const QStringList &statements)
{
    bool ok = true;
    {
        QSqlDatabase db = BackendStore::addConnection(database, "change");
        ok = db.open();
        for (const QString &statement : statements)
            ok = ok && QSqlQuery(db).exec(statement);
    }
    QSqlDatabase::removeDatabase("change");
    return ok;
}

// A PostgreSQL server of our own in a temporary directory, reachable only through its socket.
// As root the server runs as the "postgres" user, which initdb requires.
class ThrowawayPostgres
{
public:
    // Picks the highest installed server by numeric sort, so "16" beats "9" where a text sort
    // would not. On failure it returns false and sets why; the destructor stops only a server that
    // did start.
    bool start(QString *why)
    {
        QStringList versions
                = QDir("/usr/lib/postgresql").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        std::sort(versions.begin(), versions.end(),
                  [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
        if (versions.isEmpty() || !m_dir.isValid()) {
            *why = "no PostgreSQL server installed";
            return false;
        }
        m_bin = "/usr/lib/postgresql/" + versions.last() + "/bin/";
        m_asPostgres = ::geteuid() == 0;
        if (m_asPostgres && QProcess::execute("chown", {"postgres", m_dir.path()}) != 0) {
            *why = "cannot hand the directory to the postgres user";
            return false;
        }
        // Spreads ports over 40000 to 59999 by process id, so concurrent runs rarely collide; a
        // pid of 123456 gives 40000 + 3456 = 43456.
        m_port = 40000 + int(QCoreApplication::applicationPid() % 20000);
        if (run("initdb", {"-D", m_dir.path() + "/data", "-A", "trust", "-U", "qavora"}) != 0) {
            *why = "initdb failed";
            return false;
        }
        // An empty listen_addresses keeps the server off TCP, so it is reachable only through the
        // socket in the temporary directory; fsync is off for speed.
        const QString options = QStringLiteral("-k %1 -p %2 -c listen_addresses='' -c fsync=off")
                                        .arg(m_dir.path())
                                        .arg(m_port);
        // -w waits up to 60 seconds for the server to accept connections before pg_ctl returns.
        if (run("pg_ctl", {"-D", m_dir.path() + "/data", "-o", options, "-w", "-t", "60", "start"})
            != 0) {
            *why = "the server did not start";
            return false;
        }
        m_started = true;
        return true;
    }

    // An immediate stop skips a clean shutdown; the temporary directory is removed afterwards when
    // its member is destroyed.
    ~ThrowawayPostgres()
    {
        if (m_started)
            run("pg_ctl", {"-D", m_dir.path() + "/data", "-m", "immediate", "stop"});
    }

    QString url() const
    {
        return QStringLiteral("postgres://qavora@localhost:%1/postgres?host=%2")
                .arg(m_port)
                .arg(m_dir.path());
    }

private:
    // Discards standard output, forwards errors, and returns -1 when the tool crashes or takes
    // more than 120 seconds.
    int run(const QString &tool, const QStringList &arguments)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.setStandardOutputFile(QProcess::nullDevice());
        if (m_asPostgres)
            process.start("runuser",
                          QStringList {"-u", "postgres", "--", m_bin + tool} + arguments);
        else
            process.start(m_bin + tool, arguments);
        if (!process.waitForFinished(120000))
            return -1;
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    QTemporaryDir m_dir;
    QString m_bin;
    int m_port = 0;
    bool m_asPostgres = false;
    bool m_started = false;
};

} // namespace

// Runs against SQLite, or against PostgreSQL when given its address.
class TestBackendService : public QObject
{
    Q_OBJECT
public:
    // An empty address runs the suite on SQLite files.
    explicit TestBackendService(QString postgres = QString())
        : m_postgres(std::move(postgres))
    { }

private slots:
    void init();
    void cleanup();
    void registration();
    void newestVersion();
    void playlists();
    void pinUpload();
    void refused_data();
    void refused();
    void pathNormalisation();
    void schemaMigratedOnce();
    void serverTool_data();
    void serverTool();

private:
    QTemporaryDir m_dir;
    QString m_postgres;
    QString m_file; // the database of the current test: a file, or the PostgreSQL address
    std::unique_ptr<BackendHttpServer> m_server;

    // Port 0 lets the system pick a free port; tests read the actual address from baseUrl
    // afterwards.
    void startServer(BackendConfig config = BackendConfig())
    {
        m_server = std::make_unique<BackendHttpServer>();
        QString error;
        QVERIFY2(m_server->start(m_file, std::move(config), "127.0.0.1", 0, &error),
                 qPrintable(error));
    }
};

// Every test function, and every data row, starts on an empty database: SQLite gets a fresh file
// named after the function, PostgreSQL gets its public schema dropped and recreated.
void TestBackendService::init()
{
    if (m_postgres.isEmpty()) {
        m_file = m_dir.filePath(
                QStringLiteral("backend-%1.sqlite").arg(QTest::currentTestFunction()));
        QFile::remove(m_file);
    } else {
        m_file = m_postgres;
        QVERIFY(execute(m_file, {"DROP SCHEMA public CASCADE", "CREATE SCHEMA public"}));
    }
    startServer();
}

void TestBackendService::cleanup()
{
    m_server.reset();
}

// The key is 12 characters from 2 to 9 and A to Z. A second authenticate must return the same key
// and keep one device row. An empty address, and an address already held by another device id,
// each create a new device: 3 rows in all.
void TestBackendService::registration()
{
    Client client(m_server->baseUrl());
    const QJsonObject first = client.authenticate();
    QCOMPARE(first.value("mac_address").toString(), deviceMac);
    QVERIFY(QRegularExpression("^[2-9A-Z]{12}$")
                    .match(first.value("device_key").toString())
                    .hasMatch());
    QCOMPARE(first.value("parent_synced").toString(), QStringLiteral("0"));
    QCOMPARE(first.value("urls").toArray(), QJsonArray());
    QVERIFY(!first.contains("windows"));

    // The same device gets the same key; nothing new is stored.
    const QJsonObject again = client.authenticate();
    QCOMPARE(again.value("device_key"), first.value("device_key"));
    QCOMPARE(rowCount(m_file, "devices"), 1);

    // No adapter address, or one another device already holds: a made-up local address.
    const QJsonObject noAddress = client.authenticate(QString());
    // A made-up address starts with 02, the locally administered form, followed by five hex pairs.
    QVERIFY(QRegularExpression("^02(:[0-9A-F]{2}){5}$")
                    .match(noAddress.value("mac_address").toString())
                    .hasMatch());
    QVERIFY(noAddress.value("device_key") != first.value("device_key"));
    const QJsonObject clone
            = client.send("authenticate", Client::authenticateFields(deviceMac, "another-machine"),
                          {.signedDevice = "another-machine"})
                      .body;
    QCOMPARE(rowCount(m_file, "devices"), 3);
    QVERIFY(!clone.value("data").toString().isEmpty());
    const QJsonObject cloneData
            = DataEncodeRepository().customDecode(clone.value("data").toString())->toObject();
    QVERIFY(cloneData.value("mac_address").toString() != deviceMac);
}

// With the default configuration authenticate has no "windows" entry at all; here it carries the
// configured version and download list.
void TestBackendService::newestVersion()
{
    BackendConfig config;
    config.latestVersion = "1.0.10";
    config.downloads
            = {"https://downloads.example/qavora-1.0.10.exe", "https://mirror.example/q.exe"};
    startServer(config);
    const QJsonObject windows
            = Client(m_server->baseUrl()).authenticate().value("windows").toObject();
    QCOMPARE(windows.value("version").toString(), QStringLiteral("1.0.10"));
    QCOMPARE(windows.value("downloads").toArray(), QJsonArray::fromStringList(config.downloads));
}

// The playlist flow in order: add two, edit the first in place, list them in insertion order,
// refuse another device, refuse bad input, then delete.
void TestBackendService::playlists()
{
    Client client(m_server->baseUrl());
    const QString mac = client.authenticate().value("mac_address").toString();

    const Answer added = client.send(
            "/playlists",
            Client::playlistFields(mac, "", "Home",
                                   "http://panel.example:8080/get.php?username=u&password=p"));
    QCOMPARE(added.status, 200);
    const QString id = QString::number(added.body.value("id").toInteger());
    QCOMPARE(added.body.value("name").toString(), QStringLiteral("Home"));
    QCOMPARE(added.body.value("is_protected").toString(), QStringLiteral("0"));
    QVERIFY(client.send("/playlists",
                        Client::playlistFields(mac, "", "Second", "http://m3u.example/list.m3u"))
                    .status
            == 200);

    const Answer edited = client.send(
            "/playlists", Client::playlistFields(mac, id, "Renamed", "http://other.example/x.m3u"));
    QCOMPARE(edited.status, 200);
    QCOMPARE(QString::number(edited.body.value("id").toInteger()), id);
    QCOMPARE(edited.body.value("url").toString(), QStringLiteral("http://other.example/x.m3u"));

    QJsonArray urls = client.authenticate().value("urls").toArray();
    QCOMPARE(urls.size(), 2);
    QCOMPARE(urls.at(0).toObject().value("name").toString(), QStringLiteral("Renamed"));
    QCOMPARE(urls.at(1).toObject().value("name").toString(), QStringLiteral("Second"));

    // Another device can neither see, edit nor delete them.
    const QString otherMac
            = client.authenticate("AA:BB:CC:00:11:22").value("mac_address").toString();
    // A foreign address editing an existing id gets 404, the same as an unknown id, and its delete
    // reports status false.
    QCOMPARE(client.send("/playlists",
                         Client::playlistFields(otherMac, id, "Stolen", "http://x.example/"))
                     .status,
             404);
    QCOMPARE(client.send("/playlists/delete", Client::deleteFields(otherMac, id))
                     .body.value("status")
                     .toBool(),
             false);
    QCOMPARE(client.authenticate("AA:BB:CC:00:11:22").value("urls").toArray().size(), 0);
    // Nor can a device that signs with another id act for this address.
    QCOMPARE(client.send("/playlists", Client::playlistFields(mac, "", "X", "http://x.example/"),
                         {.signedDevice = "intruder"})
                     .status,
             401);

    // An empty URL or a non-numeric id is rejected as 400, while a numeric id nobody owns gives
    // 404.
    QCOMPARE(client.send("/playlists", Client::playlistFields(mac, "", "No address", "")).status,
             400);
    QCOMPARE(client.send("/playlists",
                         Client::playlistFields(mac, "abc", "Bad id", "http://x.example/"))
                     .status,
             400);
    QCOMPARE(client.send("/playlists",
                         Client::playlistFields(mac, "999", "Unknown", "http://x.example/"))
                     .status,
             404);

    const Answer deleted = client.send("/playlists/delete", Client::deleteFields(mac, id));
    QCOMPARE(deleted.status, 200);
    QCOMPARE(deleted.body.value("status"), QJsonValue(true));
    // Deleting the same id again reports false rather than an HTTP error.
    QCOMPARE(client.send("/playlists/delete", Client::deleteFields(mac, id)).body.value("status"),
             QJsonValue(false));
    urls = client.authenticate().value("urls").toArray();
    QCOMPARE(urls.size(), 1);
    QCOMPARE(urls.at(0).toObject().value("name").toString(), QStringLiteral("Second"));
}

// A known address stores the PIN and flips parent_synced to "1"; an unknown address gives 404 and
// an empty PIN 400.
void TestBackendService::pinUpload()
{
    Client client(m_server->baseUrl());
    const QString mac = client.authenticate().value("mac_address").toString();
    const Answer answer = client.send("parent-control/update", Client::pinFields(mac, "4821"));
    QCOMPARE(answer.status, 200);
    QCOMPARE(client.authenticate().value("parent_synced").toString(), QStringLiteral("1"));
    QCOMPARE(client.send("parent-control/update", Client::pinFields("00:00:00:00:00:01", "4821"))
                     .status,
             404);
    QCOMPARE(client.send("parent-control/update", Client::pinFields(mac, "")).status, 400);

    // Only a salted digest is kept.
    m_server.reset();
    BackendStore store;
    QString error;
    QVERIFY(store.open(m_file, &error));
    const qint64 device = store.findDeviceByMacAddress(mac)->id;
    QVERIFY(store.pinMatches(device, "4821"));
    QVERIFY(!store.pinMatches(device, "4822"));
    QSqlDatabase db = BackendStore::addConnection(m_file, "pins");
    QVERIFY(db.open());
    QSqlQuery query(db);
    QVERIFY(query.exec("SELECT pin_hash, pin_salt FROM devices"));
    while (query.next())
        QVERIFY(!query.value(0).toString().contains("4821")
                && !query.value(1).toString().contains("4821"));
    // The query and handle are released before removeDatabase so the connection is no longer in
    // use.
    query = QSqlQuery();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("pins");
}

// Each row breaks one part of an otherwise valid authenticate request and gives the status the
// server must answer with.
void TestBackendService::refused_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("offsetSeconds");
    QTest::addColumn<QString>("signedDevice");
    QTest::addColumn<bool>("sign");
    QTest::addColumn<bool>("foreignKeys");
    QTest::addColumn<QByteArray>("rawBody");
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<int>("status");

    const QByteArray none;
    QTest::newRow("unsigned") << "authenticate" << 0 << deviceId << false << false << none
                              << QByteArray("POST") << 401;
    QTest::newRow("signed with other keys")
            << "authenticate" << 0 << deviceId << true << true << none << QByteArray("POST") << 401;
    QTest::newRow("signed for another device") << "authenticate" << 0 << "someone-else" << true
                                               << false << none << QByteArray("POST") << 401;
    // Signed time 5 seconds outside the allowed window, in the past here and in the future in the
    // next row.
    QTest::newRow("stale") << "authenticate" << -(Settings::backendTimeWindowSeconds + 5)
                           << deviceId << true << false << none << QByteArray("POST") << 401;
    QTest::newRow("from the future")
            << "authenticate" << Settings::backendTimeWindowSeconds + 5 << deviceId << true << false
            << none << QByteArray("POST") << 401;
    QTest::newRow("body not json") << "authenticate" << 0 << deviceId << true << false
                                   << QByteArray("{data:") << QByteArray("POST") << 400;
    QTest::newRow("data not a text") << "authenticate" << 0 << deviceId << true << false
                                     << QByteArray(R"({"data":12})") << QByteArray("POST") << 400;
    QTest::newRow("data undecodable")
            << "authenticate" << 0 << deviceId << true << false << QByteArray(R"({"data":"!!!!"})")
            << QByteArray("POST") << 400;
    // A well-encoded body whose app_device_id is a number, so only the field type is wrong.
    const QString numberField = DataEncodeRepository().customEncode(
            R"({"app_device_id":5,"app_type":"windows","version":"1.0.9","padding":"0123456789"})");
    QTest::newRow("field not a text") << "authenticate" << 0 << deviceId << true << false
                                      << QJsonDocument(QJsonObject {{"data", numberField}}).toJson()
                                      << QByteArray("POST") << 400;
    // 200 KiB of spaces sent as the raw body, expected to be refused as too large.
    QTest::newRow("oversized") << "authenticate" << 0 << deviceId << true << false
                               << QByteArray(200 * 1024, ' ') << QByteArray("POST") << 413;
    QTest::newRow("wrong method") << "authenticate" << 0 << deviceId << true << false << none
                                  << QByteArray("GET") << 405;
    QTest::newRow("unknown address")
            << "register" << 0 << deviceId << true << false << none << QByteArray("POST") << 404;
}

// Besides the status, every refusal must return no data and leave the devices table empty.
void TestBackendService::refused()
{
    QFETCH(QString, path);
    QFETCH(int, offsetSeconds);
    QFETCH(QString, signedDevice);
    QFETCH(bool, sign);
    QFETCH(bool, foreignKeys);
    QFETCH(QByteArray, rawBody);
    QFETCH(QByteArray, method);
    QFETCH(int, status);

    SendOptions options;
    options.signedDevice = signedDevice;
    options.sign = sign;
    options.timeOffsetMs = qint64(offsetSeconds) * 1000;
    options.rawBody = rawBody;
    options.method = method;
    if (foreignKeys) {
        // Copies the default keys and changes only keyA, so the signature is made with keys the
        // server does not hold.
        DataEncodeRepository::Keys keys = DataEncodeRepository().keys();
        keys.keyA = "abcdefghijklm";
        options.signingCodec = DataEncodeRepository(keys);
    }
    Client client(m_server->baseUrl());
    const Answer answer = client.send(path, Client::authenticateFields(), options);
    QCOMPARE(answer.status, status);
    QVERIFY(!answer.body.contains("data"));
    QCOMPARE(rowCount(m_file, "devices"), 0);
}

// normalisedPath collapses runs of slashes. A base with an extra path prefix must still reach
// authenticate.
void TestBackendService::pathNormalisation()
{
    QCOMPARE(BackendService::normalisedPath("//playlists"), QByteArray("/playlists"));
    QCOMPARE(BackendService::normalisedPath("/api//v1///playlists/delete"),
             QByteArray("/api/v1/playlists/delete"));
    // A base with a path prefix, as a reverse proxy would serve it.
    Client client(m_server->baseUrl() + "api/v1/");
    QVERIFY(!client.authenticate().value("device_key").toString().isEmpty());
}

// Opening the store twice keeps schema version 1 with a single schema_version row. A recorded
// version 7 makes open fail with an error that mentions "newer".
void TestBackendService::schemaMigratedOnce()
{
    m_server.reset();
    for (int i = 0; i < 2; ++i) {
        BackendStore store;
        QString error;
        QVERIFY2(store.open(m_file, &error), qPrintable(error));
        QCOMPARE(store.schemaVersion(), 1);
    }
    QCOMPARE(rowCount(m_file, "schema_version"), 1);
    // A database from a newer server is left alone.
    QVERIFY(execute(m_file, {"INSERT INTO schema_version (version) VALUES (7)"}));
    BackendStore store;
    QString error;
    QVERIFY(!store.open(m_file, &error));
    QVERIFY(error.contains("newer"));
}

void TestBackendService::serverTool_data()
{
    QTest::addColumn<bool>("tls");
    QTest::newRow("http") << false;
    QTest::newRow("https") << true;
}

// Runs the built server tool on port 0 and reads the address it prints on its first output line,
// then checks that --latest-version reaches the version notice. The tool must then exit normally
// with code 0 after terminate.
void TestBackendService::serverTool()
{
    QFETCH(bool, tls);
    // The in-process server is stopped first, so the tool is the only one serving this database.
    m_server.reset();
    QStringList arguments {"--port", "0", "--database", m_file, "--latest-version", "2.0"};
    if (tls) {
        const QString certificate = m_dir.filePath("cert.pem");
        const QString key = m_dir.filePath("key.pem");
        QProcess openssl;
        openssl.setProcessChannelMode(QProcess::MergedChannels);
        openssl.start("openssl",
                      {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                       "/CN=127.0.0.1", "-keyout", key, "-out", certificate});
        if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0)
            QSKIP("openssl cannot make a test certificate");
        arguments << "--tls-certificate" << certificate << "--tls-key" << key;
    }
    QProcess tool;
    tool.start(QAVORA_BACKEND_TOOL, arguments);
    QVERIFY(tool.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(tool.canReadLine(), 10000);
    const QString line = QString::fromUtf8(tool.readLine()).trimmed();
    const QRegularExpressionMatch match
            = QRegularExpression("listening on (https?://\\S+/)$").match(line);
    QVERIFY2(match.hasMatch(), qPrintable(line));
    QCOMPARE(match.captured(1).startsWith("https://"), tls);
    const QJsonObject data = Client(match.captured(1)).authenticate();
    QCOMPARE(data.value("windows").toObject().value("version").toString(), QStringLiteral("2.0"));
    tool.terminate();
    QVERIFY(tool.waitForFinished(10000));
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tool.exitCode(), 0);
}

// Returns the failures of both runs added together. When no PostgreSQL server can be started, the
// second run is skipped with the reason on standard error.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    TestBackendService sqlite;
    int failed = QTest::qExec(&sqlite, argc, argv);
    ThrowawayPostgres postgres;
    QString why;
    if (postgres.start(&why)) {
        TestBackendService onPostgres(postgres.url());
        failed += QTest::qExec(&onPostgres, argc, argv);
    } else {
        std::fprintf(stderr, "PostgreSQL run skipped: %s\n", qPrintable(why));
    }
    return failed;
}
#include "tst_backendservice.moc"
