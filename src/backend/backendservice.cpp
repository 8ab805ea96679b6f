/*
 * Handles the back end's four signed POST routes and the demo playlist. handle() normalises the
 * path, picks a route, checks the method, the size and the JSON envelope, decodes the "data" text
 * into text fields, and verifies the signature and its time. Only then does it pass a Call to the
 * route's method. Those methods confirm that the device named in the fields is the signing one,
 * act on the store and answer with compact JSON; only authenticate encodes its answer back into a
 * "data" text.
 */
#include "backendservice.h"

#include "codec/requestsignature.h"
#include "qavora/settings.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

// One decoded field longer than this refuses the whole request with 400.
constexpr qsizetype maxFieldLength = 4096;

enum class Route { authenticate, editPlaylist, deletePlaylist, updatePin, unknown };

// Routes are matched on the end of the path, so any prefix before the route name is accepted.
Route routeOf(const QByteArray &path)
{
    if (path.endsWith("/authenticate"))
        return Route::authenticate;
    if (path.endsWith("/playlists/delete"))
        return Route::deletePlaylist;
    if (path.endsWith("/playlists"))
        return Route::editPlaylist;
    if (path.endsWith("/parent-control/update"))
        return Route::updatePin;
    return Route::unknown;
}

BackendResponse json(int status, const QJsonObject &object)
{
    return {status, QJsonDocument(object).toJson(QJsonDocument::Compact)};
}

BackendResponse refusal(int status, const char *reason)
{
    return json(status, {{QStringLiteral("error"), QString::fromLatin1(reason)}});
}

// Strict Base64: any character outside the alphabet gives no value instead of a partial decode;
// the decoded bytes are read as UTF-8.
std::optional<QString> fromBase64(const QString &text)
{
    const QByteArray::FromBase64Result decoded = QByteArray::fromBase64Encoding(
            text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return QString::fromUtf8(*decoded);
}

// The protected flag goes out as the text "1" or "0", like the other text members.
QJsonObject playlistObject(const BackendStore::Playlist &playlist)
{
    return {{QStringLiteral("id"), playlist.id},
            {QStringLiteral("name"), playlist.name},
            {QStringLiteral("url"), playlist.url},
            {QStringLiteral("type"), playlist.type},
            {QStringLiteral("is_protected"),
             playlist.isProtected ? QStringLiteral("1") : QStringLiteral("0")}};
}

} // namespace

// The time window defaults to the application's settings value; the other members keep their
// in-class defaults.
BackendConfig::BackendConfig()
    : timeWindowSeconds(Settings::backendTimeWindowSeconds)
{ }

// A request that passed the checks every route shares.
struct BackendService::Call
{
    QHash<QString, QString> fields;
    RequestSignature::Signer signer;
    QString host; // the address the device used to reach us

    // An absent field reads as an empty text.
    QString field(const char *name) const { return fields.value(QLatin1String(name)); }
};

BackendService::BackendService(BackendStore &store, BackendConfig config,
                               DataEncodeRepository codec)
    : m_store(store)
    , m_config(std::move(config))
    , m_codec(std::move(codec))
{ }

qint64 BackendService::now() const
{
    // An injected clock, when set, replaces the system clock for time checks and stored times
    // alike.
    return m_config.clockMs ? m_config.clockMs() : QDateTime::currentMSecsSinceEpoch();
}

// Example: "/api//playlists" becomes "/api/playlists"; single slashes and all other bytes pass
// through unchanged.
QByteArray BackendService::normalisedPath(const QByteArray &path)
{
    QByteArray result;
    result.reserve(path.size());
    for (char c : path) {
        if (c == '/' && result.endsWith('/'))
            continue;
        result.append(c);
    }
    return result;
}

BackendResponse BackendService::handle(const BackendRequest &request)
{
    const QByteArray path = normalisedPath(request.path);
    // The demo list is answered before any check, so it needs neither POST nor a signature.
    if (m_config.offerDemoPlaylist && request.method == "GET" && path.endsWith("/demo.m3u"))
        return BackendResponse {200, QByteArrayLiteral("#EXTM3U\n")};
    const Route route = routeOf(path);
    // Refusals come in this order: unknown path 404, wrong method 405, oversized body 413, then
    // malformed body 400.
    if (route == Route::unknown)
        return refusal(404, "unknown address");
    if (request.method != "POST")
        return refusal(405, "only POST is served");
    if (request.body.size() > m_config.maxBodyBytes)
        return refusal(413, "request too large");

    const QJsonDocument document = QJsonDocument::fromJson(request.body);
    const QJsonValue data = document.object().value(QStringLiteral("data"));
    // The body must look like {"data": "..."}; a non-object body or a data member that is not text
    // ends here.
    if (!document.isObject() || !data.isString())
        return refusal(400, "the body must be an object with an encoded \"data\" text");
    const std::optional<QJsonValue> decoded = m_codec.customDecode(data.toString());
    if (!decoded || !decoded->isObject())
        return refusal(400, "\"data\" cannot be decoded");

    Call call;
    const QJsonObject fields = decoded->toObject();
    // One non-text or over-long member refuses the request before anything is stored, so the
    // routes only see text fields.
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        if (!it.value().isString() || it.value().toString().size() > maxFieldLength)
            return refusal(400, "every field must be a text of reasonable length");
        call.fields.insert(it.key(), it.value().toString());
    }

    // The signature is checked against the headers together with the app_type and version fields,
    // and it yields the signing device id and time.
    const std::optional<RequestSignature::Signer> signer = RequestSignature::verify(
            m_codec, request.headers, call.field("app_type"), call.field("version"));
    if (!signer)
        return refusal(401, "the request is not signed");
    // Example: with a window of 300 seconds, a request signed 301 seconds away from the server
    // clock differs by 301000 ms and is refused.
    if (qAbs(now() - signer->timeMs) > m_config.timeWindowSeconds * 1000)
        return refusal(401, "the request's time is outside the accepted window");
    call.signer = *signer;
    // The Host header is kept so the demo playlist's URL points back at the address the device
    // used.
    call.host = QString::fromLatin1(request.headers.value("host"));

    switch (route) {
    case Route::authenticate:
        return authenticate(call);
    case Route::editPlaylist:
        return editPlaylist(call);
    case Route::deletePlaylist:
        return deletePlaylist(call);
    case Route::updatePin:
        return updatePin(call);
    case Route::unknown:
        break;
    }
    return refusal(404, "unknown address");
}

BackendResponse BackendService::authenticate(const Call &call)
{
    const std::optional<QString> deviceId = fromBase64(call.field("app_device_id"));
    const std::optional<QString> deviceMac = fromBase64(call.field("app_device_mac"));
    // All three device fields must be valid Base64, though only the id and MAC are used after
    // this.
    if (!deviceId || !deviceMac || !fromBase64(call.field("app_device_mac_win11")))
        return refusal(400, "device fields must be Base64");
    if (*deviceId != call.signer.deviceId)
        return refusal(401, "the device id differs from the signed one");

    // A known id and MAC pair is refreshed with the reported app type and version; an unknown pair
    // is registered and may be given a different assigned address.
    std::optional<BackendStore::Device> device = m_store.findDevice(*deviceId, *deviceMac);
    if (device)
        m_store.touchDevice(device->id, call.field("app_type"), call.field("version"), now());
    else
        device = m_store.registerDevice(*deviceId, *deviceMac, call.field("app_type"),
                                        call.field("version"), now());
    if (!device)
        return refusal(500, "the device cannot be stored");

    QJsonArray urls;
    for (const BackendStore::Playlist &playlist : m_store.playlists(device->id))
        urls.append(playlistObject(playlist));
    if (urls.isEmpty() && m_config.offerDemoPlaylist && !call.host.isEmpty()) {
        urls.append(QJsonObject {{QStringLiteral("id"), QStringLiteral("0")},
                                 {QStringLiteral("name"), QStringLiteral("Demo")},
                                 {QStringLiteral("url"), QStringLiteral("http://%1/demo.m3u").arg(call.host)},
                                 {QStringLiteral("type"), QStringLiteral("general")},
                                 {QStringLiteral("is_protected"), QStringLiteral("0")}});
    }
    // mac_address is the address assigned by the store, which later requests must send so that
    // callingDevice() can find the device.
    QJsonObject answer {{QStringLiteral("device_key"), device->deviceKey},
                        {QStringLiteral("mac_address"), device->macAddress},
                        {QStringLiteral("parent_synced"),
                         device->parentSynced ? QStringLiteral("1") : QStringLiteral("0")},
                        {QStringLiteral("urls"), urls}};
    if (!m_config.latestVersion.isEmpty() || !m_config.downloads.isEmpty()) {
        answer.insert(QStringLiteral("windows"),
                      QJsonObject {{QStringLiteral("version"), m_config.latestVersion},
                                   {QStringLiteral("downloads"),
                                    QJsonArray::fromStringList(m_config.downloads)}});
    }
    // Encoded the same way requests are and sent wrapped as {"data": ...}; an empty encoding
    // counts as failure.
    const QString encoded = m_codec.customEncode(
            QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact)));
    if (encoded.isEmpty())
        return refusal(500, "the answer cannot be encoded");
    return json(200, {{QStringLiteral("data"), encoded}});
}

// Gives no value both for an unknown address and for one that belongs to another device id, so
// both answer 404.
std::optional<BackendStore::Device> BackendService::callingDevice(const Call &call)
{
    // The device named by its address must be the one whose id signed the request.
    std::optional<BackendStore::Device> device
            = m_store.findDeviceByMacAddress(call.field("mac_address"));
    if (!device || device->deviceId != call.signer.deviceId)
        return std::nullopt;
    return device;
}

BackendResponse BackendService::editPlaylist(const Call &call)
{
    const std::optional<QString> deviceId = fromBase64(call.field("app_device_id"));
    if (!deviceId || *deviceId != call.signer.deviceId)
        return refusal(401, "the device id differs from the signed one");
    const std::optional<BackendStore::Device> device = callingDevice(call);
    if (!device)
        return refusal(404, "unknown device");
    const QString url = call.field("playlist_url").trimmed();
    if (url.isEmpty())
        return refusal(400, "a playlist needs an address");
    const QString name = call.field("playlist_name").trimmed();
    const QString type = call.field("playlist_type");
    const QString id = call.field("playlist_id");

    std::optional<BackendStore::Playlist> playlist;
    // An empty playlist_id adds a playlist; any other value must parse as a number, such as "12",
    // and name one of this device's playlists.
    if (id.isEmpty()) {
        playlist = m_store.addPlaylist(device->id, name, url, type, now());
    } else {
        bool ok = false;
        const qint64 playlistId = id.toLongLong(&ok);
        if (!ok)
            return refusal(400, "the playlist id must be a number");
        // The store limits the update to this device's rows, so another device's playlist id
        // answers 404 just like a missing one.
        playlist = m_store.updatePlaylist(device->id, playlistId, name, url, type);
        if (!playlist)
            return refusal(404, "unknown playlist");
    }
    // Only an add can reach this, because a failed update has already returned 404.
    if (!playlist)
        return refusal(500, "the playlist cannot be stored");
    return json(200, playlistObject(*playlist));
}

BackendResponse BackendService::deletePlaylist(const Call &call)
{
    const std::optional<QString> deviceId = fromBase64(call.field("app_device_id"));
    if (!deviceId || *deviceId != call.signer.deviceId)
        return refusal(401, "the device id differs from the signed one");
    const std::optional<BackendStore::Device> device = callingDevice(call);
    if (!device)
        return refusal(404, "unknown device");
    bool ok = false;
    const qint64 playlistId = call.field("playlist_id").toLongLong(&ok);
    // A non-numeric id, or a playlist that is missing or belongs elsewhere, still answers 200 with
    // status false.
    const bool deleted = ok && m_store.deletePlaylist(device->id, playlistId);
    return json(200, {{QStringLiteral("status"), deleted}});
}

BackendResponse BackendService::updatePin(const Call &call)
{
    const std::optional<BackendStore::Device> device = callingDevice(call);
    if (!device)
        return refusal(404, "unknown device");
    const QString pin = call.field("parent_control");
    // A PIN of 1 to 64 characters is accepted, and the store keeps only a salted digest of it.
    if (pin.isEmpty() || pin.size() > 64)
        return refusal(400, "the PIN must be a short text");
    if (!m_store.savePin(device->id, pin))
        return refusal(500, "the PIN cannot be stored");
    return json(200, {{QStringLiteral("status"), true}});
}
