/*
 * Stores devices and their playlists in SQLite or PostgreSQL through a connection that belongs to
 * this store alone. open() adds that connection from the database string, applies SQLite settings
 * and migrates the schema; the query methods then prepare statements on m_db and bind values in
 * the order the statement names them. Rows are read back by column index in the order of
 * deviceColumns and playlistColumns, which the readers and the SELECT and RETURNING lists share.
 * PINs are kept only as a salted PBKDF2 digest.
 */
#include "backendstore.h"

#include <QAtomicInt>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUrlQuery>
#include <QVariant>

namespace {

// PBKDF2 rounds for each PIN digest; pinMatches() recomputes with this value, so changing it stops
// stored digests from matching.
constexpr int pinIterations = 20000;
// Twelve characters from a 32-letter alphabet give 32^12, which is 2^60, possible keys.
constexpr int deviceKeyLength = 12;
// No 0/O or 1/I: the key is read off the screen and typed on the web site.
constexpr char deviceKeyAlphabet[] = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";

QString newConnectionName()
{
    // Atomic because stores may be created on different threads; each store gets a distinct
    // connection name, such as qavora-backend-0 and then qavora-backend-1.
    static QAtomicInt counter;
    return QStringLiteral("qavora-backend-%1").arg(counter.fetchAndAddRelaxed(1));
}

QString randomDeviceKey()
{
    QString key;
    for (int i = 0; i < deviceKeyLength; ++i)
        key += QLatin1Char(deviceKeyAlphabet[QRandomGenerator::system()->bounded(32)]);
    return key;
}

// A locally administered unicast address, for devices that reported none or a taken one.
QString randomMacAddress()
{
    // The first octet 02 has the locally administered bit set and the group bit clear; the other
    // five octets are random upper-case hex, giving for example 02:4F:0A:9C:11:E3.
    QStringList pairs {QStringLiteral("02")};
    for (int i = 0; i < 5; ++i)
        pairs += QStringLiteral("%1")
                         .arg(QRandomGenerator::system()->bounded(256), 2, 16, QLatin1Char('0'))
                         .toUpper();
    return pairs.join(QLatin1Char(':'));
}

QByteArray pinDigest(const QString &pin, const QByteArray &salt)
{
    // PBKDF2 with SHA-256 over the PIN's UTF-8 bytes, producing 32 bytes.
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, pin.toUtf8(), salt,
                                              pinIterations, 32);
}

// Positions 0 to 5 follow deviceColumns; the last flag is true once a PIN digest has been saved.
BackendStore::Device readDevice(const QSqlQuery &query)
{
    return {query.value(0).toLongLong(), query.value(1).toString(),
            query.value(2).toString(),   query.value(3).toString(),
            query.value(4).toString(),   !query.value(5).toString().isEmpty()};
}

// Positions follow playlistColumns; any non-zero is_protected counts as protected.
BackendStore::Playlist readPlaylist(const QSqlQuery &query)
{
    return {query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toString(),
            query.value(3).toString(), query.value(4).toInt() != 0};
}

const char deviceColumns[] = "id, device_id, device_mac, mac_address, device_key, pin_hash";
const char playlistColumns[] = "id, name, url, type, is_protected";

} // namespace

BackendStore::BackendStore()
    : m_connection(newConnectionName())
{ }

BackendStore::~BackendStore()
{
    // The handle is dropped before removeDatabase(), which expects no QSqlDatabase object to be
    // using the connection any more.
    if (m_db.isValid()) {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

bool BackendStore::isPostgres() const
{
    return m_db.driverName() == QLatin1String("QPSQL");
}

QSqlDatabase BackendStore::addConnection(const QString &database, const QString &connectionName)
{
    // A postgres or postgresql URL selects Qt's PostgreSQL driver; any other text is taken as a
    // SQLite file path.
    const QUrl url(database);
    if (url.scheme() == QLatin1String("postgres") || url.scheme() == QLatin1String("postgresql")) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
        // A host query item, when present, overrides the host part of the URL.
        const QString socketDir
                = QUrlQuery(url).queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded);
        db.setHostName(socketDir.isEmpty() ? url.host() : socketDir);
        if (url.port() > 0)
            db.setPort(url.port());
        db.setUserName(url.userName(QUrl::FullyDecoded));
        // Without one in the address, libpq reads PGPASSWORD or ~/.pgpass.
        db.setPassword(url.password(QUrl::FullyDecoded));
        // The leading slash of the path is dropped: a path of /media names the database media.
        db.setDatabaseName(url.path(QUrl::FullyDecoded).mid(1));
        return db;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    db.setDatabaseName(database);
    // SQLite waits up to 5000 ms on a locked database before a statement fails.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    return db;
}

bool BackendStore::open(const QString &database, QString *error)
{
    m_db = addConnection(database, m_connection);
    if (!m_db.open()) {
        // The driver's text may name the host and user, never the password.
        *error = QStringLiteral("cannot open the database: %1").arg(m_db.lastError().driverText());
        return false;
    }
    // SQLite enforces foreign keys only when asked, and the playlists table relies on ON DELETE
    // CASCADE; write-ahead logging is switched on as well.
    if (!isPostgres()) {
        QSqlQuery pragma(m_db);
        pragma.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
        pragma.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
    }
    return migrate(error);
}

int BackendStore::schemaVersion()
{
    QSqlQuery query(m_db);
    // A failed query or an empty table reads as version 0, since MAX over no rows gives NULL,
    // which converts to 0.
    if (!query.exec(QStringLiteral("SELECT MAX(version) FROM schema_version")) || !query.next())
        return 0;
    return query.value(0).toInt();
}

bool BackendStore::migrate(QString *error)
{
    // The auto-numbered primary key is spelled for each engine and put into both CREATE TABLE
    // statements.
    const QString key = isPostgres() ? QStringLiteral("BIGSERIAL PRIMARY KEY")
                                     : QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    // Each entry moves the schema one version up; applied in order inside one transaction.
    const QList<QStringList> migrations = {
            {
                    QStringLiteral(
                            "CREATE TABLE devices (id %1, device_id TEXT NOT NULL, "
                            "device_mac TEXT NOT NULL, mac_address TEXT NOT NULL UNIQUE, "
                            "device_key TEXT NOT NULL UNIQUE, pin_hash TEXT NOT NULL DEFAULT '', "
                            "pin_salt TEXT NOT NULL DEFAULT '', app_type TEXT NOT NULL DEFAULT '', "
                            "app_version TEXT NOT NULL DEFAULT '', created_ms BIGINT NOT NULL, "
                            "seen_ms BIGINT NOT NULL, UNIQUE (device_id, device_mac))")
                            .arg(key),
                    QStringLiteral(
                            "CREATE TABLE playlists (id %1, device_ref BIGINT NOT NULL "
                            "REFERENCES devices(id) ON DELETE CASCADE, name TEXT NOT NULL, "
                            "url TEXT NOT NULL, type TEXT NOT NULL DEFAULT '', "
                            "is_protected INTEGER NOT NULL DEFAULT 0, created_ms BIGINT NOT NULL)")
                            .arg(key),
                    QStringLiteral(
                            "CREATE INDEX playlists_by_device ON playlists (device_ref, id)"),
            },
    };

    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral(
                "CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)"))) {
        *error = QStringLiteral("cannot create the schema table: %1").arg(query.lastError().text());
        return false;
    }
    // Example with one migration: version 0 runs the three statements and records 1, version 1
    // returns at once, and version 2 is refused as newer.
    const int current = schemaVersion();
    if (current > migrations.size()) {
        *error = QStringLiteral("the database has schema version %1, newer than this server knows")
                         .arg(current);
        return false;
    }
    if (current == migrations.size())
        return true;
    if (!m_db.transaction()) {
        *error = QStringLiteral("cannot start a transaction: %1").arg(m_db.lastError().text());
        return false;
    }
    // All pending versions run in one transaction, so a failing statement rolls back every table
    // created before it.
    for (int version = current; version < migrations.size(); ++version) {
        for (const QString &statement : migrations.at(version)) {
            if (!query.exec(statement)) {
                *error = QStringLiteral("migration to version %1 failed: %2")
                                 .arg(version + 1)
                                 .arg(query.lastError().text());
                m_db.rollback();
                return false;
            }
        }
    }
    // Only the final version is recorded, as a new row, and schemaVersion() reads the largest one.
    query.prepare(QStringLiteral("INSERT INTO schema_version (version) VALUES (?)"));
    query.addBindValue(int(migrations.size()));
    if (!query.exec() || !m_db.commit()) {
        *error = QStringLiteral("cannot record the schema version: %1")
                         .arg(query.lastError().text());
        m_db.rollback();
        return false;
    }
    return true;
}

std::optional<BackendStore::Device> BackendStore::findDevice(const QString &deviceId,
                                                             const QString &deviceMac)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT %1 FROM devices WHERE device_id = ? AND device_mac = ?")
                          .arg(QLatin1String(deviceColumns)));
    query.addBindValue(deviceId);
    query.addBindValue(deviceMac);
    // No value both when the query fails and when no row matches.
    if (!query.exec() || !query.next())
        return std::nullopt;
    return readDevice(query);
}

// Looks the device up by its assigned address, which the devices table keeps unique.
std::optional<BackendStore::Device> BackendStore::findDeviceByMacAddress(const QString &macAddress)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT %1 FROM devices WHERE mac_address = ?")
                          .arg(QLatin1String(deviceColumns)));
    query.addBindValue(macAddress);
    if (!query.exec() || !query.next())
        return std::nullopt;
    return readDevice(query);
}

bool BackendStore::addressTaken(const QString &macAddress)
{
    return findDeviceByMacAddress(macAddress).has_value();
}

std::optional<BackendStore::Device>
BackendStore::registerDevice(const QString &deviceId, const QString &deviceMac,
                             const QString &appType, const QString &version, qint64 nowMs)
{
    // A few attempts cover a clash of random values and a concurrent registration.
    for (int attempt = 0; attempt < 5; ++attempt) {
        // The reported MAC, in upper case, becomes the assigned address when it is non-empty and
        // free; otherwise a random address is tried.
        QString macAddress = deviceMac.toUpper();
        if (macAddress.isEmpty() || addressTaken(macAddress))
            macAddress = randomMacAddress();
        QSqlQuery query(m_db);
        query.prepare(QStringLiteral("INSERT INTO devices (device_id, device_mac, mac_address, "
                                     "device_key, app_type, app_version, created_ms, seen_ms) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        query.addBindValue(deviceId);
        query.addBindValue(deviceMac);
        query.addBindValue(macAddress);
        // A fresh device key on each attempt, so a clash on the unique key column is retried with
        // another key.
        query.addBindValue(randomDeviceKey());
        query.addBindValue(appType);
        query.addBindValue(version);
        query.addBindValue(nowMs);
        query.addBindValue(nowMs);
        // Re-reading returns the row with its generated id.
        if (query.exec())
            return findDevice(deviceId, deviceMac);
        // A failed insert may mean another registration of the same id and MAC pair got there
        // first, in which case that row is returned.
        if (std::optional<Device> existing = findDevice(deviceId, deviceMac))
            return existing;
    }
    // Five failed attempts with no such row give no device.
    return std::nullopt;
}

bool BackendStore::touchDevice(qint64 device, const QString &appType, const QString &version,
                               qint64 nowMs)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral(
            "UPDATE devices SET app_type = ?, app_version = ?, seen_ms = ? WHERE id = ?"));
    query.addBindValue(appType);
    query.addBindValue(version);
    query.addBindValue(nowMs);
    query.addBindValue(device);
    return query.exec();
}

QList<BackendStore::Playlist> BackendStore::playlists(qint64 device)
{
    QList<Playlist> result;
    QSqlQuery query(m_db);
    // Ordered by the auto-numbered id, so the list keeps the same order between calls.
    query.prepare(QStringLiteral("SELECT %1 FROM playlists WHERE device_ref = ? ORDER BY id")
                          .arg(QLatin1String(playlistColumns)));
    query.addBindValue(device);
    if (!query.exec())
        return result;
    while (query.next())
        result.append(readPlaylist(query));
    return result;
}

std::optional<BackendStore::Playlist> BackendStore::addPlaylist(qint64 device, const QString &name,
                                                                const QString &url,
                                                                const QString &type, qint64 nowMs)
{
    QSqlQuery query(m_db);
    // RETURNING hands back the stored row, with its generated id and default is_protected, in the
    // same statement.
    query.prepare(QStringLiteral("INSERT INTO playlists (device_ref, name, url, type, created_ms) "
                                 "VALUES (?, ?, ?, ?, ?) RETURNING %1")
                          .arg(QLatin1String(playlistColumns)));
    query.addBindValue(device);
    query.addBindValue(name);
    query.addBindValue(url);
    query.addBindValue(type);
    query.addBindValue(nowMs);
    if (!query.exec() || !query.next())
        return std::nullopt;
    return readPlaylist(query);
}

std::optional<BackendStore::Playlist> BackendStore::updatePlaylist(qint64 device, qint64 playlist,
                                                                   const QString &name,
                                                                   const QString &url,
                                                                   const QString &type)
{
    QSqlQuery query(m_db);
    // The device_ref condition limits edits to the device's own playlists; when no row matches,
    // there is no result.
    query.prepare(QStringLiteral("UPDATE playlists SET name = ?, url = ?, type = ? "
                                 "WHERE id = ? AND device_ref = ? RETURNING %1")
                          .arg(QLatin1String(playlistColumns)));
    query.addBindValue(name);
    query.addBindValue(url);
    query.addBindValue(type);
    query.addBindValue(playlist);
    query.addBindValue(device);
    if (!query.exec() || !query.next())
        return std::nullopt;
    return readPlaylist(query);
}

bool BackendStore::deletePlaylist(qint64 device, qint64 playlist)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("DELETE FROM playlists WHERE id = ? AND device_ref = ?"));
    query.addBindValue(playlist);
    query.addBindValue(device);
    // True only when exactly one row was removed, so a missing or foreign id gives false.
    return query.exec() && query.numRowsAffected() == 1;
}

bool BackendStore::savePin(qint64 device, const QString &pin)
{
    // Sixteen random bytes, filled as four 32-bit words.
    QByteArray salt(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()),
                                          salt.size() / 4);
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("UPDATE devices SET pin_hash = ?, pin_salt = ? WHERE id = ?"));
    // Digest and salt are stored as Base64 text, and saving again replaces both.
    query.addBindValue(QString::fromLatin1(pinDigest(pin, salt).toBase64()));
    query.addBindValue(QString::fromLatin1(salt.toBase64()));
    query.addBindValue(device);
    return query.exec() && query.numRowsAffected() == 1;
}

bool BackendStore::pinMatches(qint64 device, const QString &pin)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT pin_hash, pin_salt FROM devices WHERE id = ?"));
    query.addBindValue(device);
    // A device with no stored digest never matches any PIN.
    if (!query.exec() || !query.next() || query.value(0).toString().isEmpty())
        return false;
    const QByteArray salt = QByteArray::fromBase64(query.value(1).toString().toLatin1());
    // The digest is recomputed with the stored salt and compared in its Base64 form.
    return pinDigest(pin, salt).toBase64() == query.value(0).toString().toLatin1();
}
