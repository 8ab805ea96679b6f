#pragma once

#include "backend/backendexchange.h"
#include "backend/backendstore.h"
#include "codec/dataencoderepository.h"

#include <QStringList>
#include <functional>

// What the back end tells every device, and how strict it is.
struct BackendConfig
{
    QString latestVersion; // newest application version; empty sends no "windows" member
    QStringList downloads; // installer addresses of the newest version
    qint64 timeWindowSeconds; // how far a request's signed time may be from the server clock
    qsizetype maxBodyBytes = 64 * 1024;
    // A device without playlists of its own gets the demo playlist (id "0"), an empty M3U list
    // served by the back end itself at /demo.m3u, so the application can start and the user can
    // add playlists.
    bool offerDemoPlaylist = false;
    std::function<qint64()> clockMs; // the server clock; the system clock when empty

    BackendConfig();
};

// The back end's request handling: authenticate, add or edit a playlist, delete a playlist and
// upload the parental PIN. Every request must carry the six signature headers made with the
// shared keys for the device id and a time inside the window; anything else is refused with a
// 4xx answer and changes nothing.
class BackendService
{
public:
    BackendService(BackendStore &store, BackendConfig config,
                   DataEncodeRepository codec = DataEncodeRepository());

    BackendResponse handle(const BackendRequest &request);

    // The path with runs of "/" collapsed, which is how clients with a base ending in "/"
    // reach "//playlists".
    static QByteArray normalisedPath(const QByteArray &path);

private:
    struct Call;

    BackendResponse authenticate(const Call &call);
    BackendResponse editPlaylist(const Call &call);
    BackendResponse deletePlaylist(const Call &call);
    BackendResponse updatePin(const Call &call);

    std::optional<BackendStore::Device> callingDevice(const Call &call);
    qint64 now() const;

    BackendStore &m_store;
    BackendConfig m_config;
    DataEncodeRepository m_codec;
};
