#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// The back end's database: devices and their playlists. SQLite by default, PostgreSQL when the
// database is given as a postgres:// address. The schema is created and migrated on open.
// Used from one thread only (the thread that opened it).
class BackendStore
{
public:
    struct Device
    {
        qint64 id = 0;
        QString deviceId;
        QString deviceMac;
        QString macAddress;
        QString deviceKey;
        bool parentSynced = false;
    };

    struct Playlist
    {
        qint64 id = 0;
        QString name;
        QString url;
        QString type;
        bool isProtected = false;
    };

    BackendStore();
    ~BackendStore();
    BackendStore(const BackendStore &) = delete;
    BackendStore &operator=(const BackendStore &) = delete;

    // database: a file path for SQLite, or postgres://user:password@host:port/name (a
    // "host" query item may name a socket directory).
    bool open(const QString &database, QString *error);
    int schemaVersion();
    // A connection (not yet open) to a database given as open() takes it.
    static QSqlDatabase addConnection(const QString &database, const QString &connectionName);

    std::optional<Device> findDevice(const QString &deviceId, const QString &deviceMac);
    std::optional<Device> findDeviceByMacAddress(const QString &macAddress);
    // Registers a device with a new random device key; its address is the one it reported
    // unless that is empty or already taken, in which case a locally administered one is made.
    std::optional<Device> registerDevice(const QString &deviceId, const QString &deviceMac,
                                         const QString &appType, const QString &version,
                                         qint64 nowMs);
    bool touchDevice(qint64 device, const QString &appType, const QString &version, qint64 nowMs);

    QList<Playlist> playlists(qint64 device);
    std::optional<Playlist> addPlaylist(qint64 device, const QString &name, const QString &url,
                                        const QString &type, qint64 nowMs);
    // Nothing when the device has no playlist with that id.
    std::optional<Playlist> updatePlaylist(qint64 device, qint64 playlist, const QString &name,
                                           const QString &url, const QString &type);
    bool deletePlaylist(qint64 device, qint64 playlist);

    // The PIN is kept only as a salted PBKDF2 digest: the back end never hands it out.
    bool savePin(qint64 device, const QString &pin);
    bool pinMatches(qint64 device, const QString &pin);

private:
    bool migrate(QString *error);
    bool isPostgres() const;
    bool addressTaken(const QString &macAddress);

    QString m_connection;
    QSqlDatabase m_db;
};
