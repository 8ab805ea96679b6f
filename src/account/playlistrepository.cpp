/*
 * Client of the service back end, which turns its encoded JSON answers into playlist state. Every
 * request goes through post: the fields are laid out as ordered JSON, encoded by m_codec, wrapped
 * as {"data": …}, signed with headers and sent with the time-out. load authenticates against the
 * stored base address and then the fallbacks. useAuthenticateAnswer validates and stores the
 * decoded answer, and loadData publishes the playlists and calls select. select opens the
 * playlist's store, chooses panel or M3U, and asks for the catalogue. Unusable or missing answers
 * go to loadLocalContents. Shared values live in processValues() and the core store; the interface
 * is reached only through m_context.
 */
#include "playlistrepository.h"

#include "account/playlistbloc.h"
#include "account/userbloc.h"
#include "catalogue/contentbloc.h"
#include "catalogue/paneladdress.h"
#include "catalogue/panellogin.h"
#include "core/processvalues.h"
#include "core/serviceregistry.h"
#include "l10n/utilrepository.h"
#include "qavora/settings.h"
#include "storage/storagerepository.h"

#include <QCoroNetworkReply>
#include <QCoroTimer>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QUrlQuery>

namespace Keys {
const QString serverApiUrl = QStringLiteral("server-api-url");
const QString deviceKey = QStringLiteral("device-key");
const QString macAddress = QStringLiteral("mac-address");
const QString playlists = QStringLiteral("playlists");
const QString recentPlaylistId = QStringLiteral("recent-playlist-id");
const QString lockCode = QStringLiteral("lock-code");
} // namespace Keys

namespace {

using Fields = QList<std::pair<QString, QString>>;

// A JSON object text with the members in the given order (all values are texts).
QString orderedJson(const Fields &fields)
{
    QString text = QStringLiteral("{");
    for (const auto &[name, value] : fields) {
        // The text is just "{" (size 1) until the first member is added, so every member but the
        // first is preceded by a comma.
        if (text.size() > 1)
            text += QLatin1Char(',');
        // The name and value are written as a two-element JSON array so that Qt escapes both. For
        // name a and value b"c this gives ["a","b\"c"], and mid strips the brackets to leave
        // "a","b\"c".
        const QByteArray pair
                = QJsonDocument(QJsonArray {name, value}).toJson(QJsonDocument::Compact);
        // ["name","value"] -> "name":"value"
        const QString inner = QString::fromUtf8(pair.mid(1, pair.size() - 2));
        // This is the length of the escaped name alone. ["a"] is 5 bytes, and minus the two
        // brackets that leaves 3, the length of "a".
        const qsizetype split
                = QJsonDocument(QJsonArray {name}).toJson(QJsonDocument::Compact).size() - 2;
        // left(3) keeps "a" and skips the comma at index 3, so the rest gives "a":"b\"c".
        text += inner.left(split) + QLatin1Char(':') + inner.mid(split + 1);
    }
    return text + QLatin1Char('}');
}

QString base64(const QString &text)
{
    // Encodes the UTF-8 bytes, so "ab" becomes "YWI=".
    return QString::fromLatin1(text.toUtf8().toBase64());
}

bool hasData(const std::optional<QJsonObject> &answer)
{
    // True only when an answer exists and its "data" member is neither missing nor null. An empty
    // text or false still counts as data.
    if (!answer)
        return false;
    const QJsonValue data = answer->value(QLatin1String("data"));
    return !data.isUndefined() && !data.isNull();
}

} // namespace

PlaylistRepository::PlaylistRepository()
{
    // The build's list is split on ';' with empty parts skipped. setFallbackBaseUrls then trims
    // each entry and drops blank ones.
    setFallbackBaseUrls(QString::fromUtf8(Settings::fallbackApiUrls)
                                .split(QLatin1Char(';'), Qt::SkipEmptyParts));
}

void PlaylistRepository::setContext(AccountContext context)
{
    m_context = std::move(context);
}

void PlaylistRepository::setFallbackBaseUrls(QStringList baseUrls)
{
    m_fallbackBaseUrls.clear();
    // For example, " a ; ;b" splits to " a ", " " and "b", and these become "a" and "b".
    for (const QString &url : baseUrls) {
        if (!url.trimmed().isEmpty())
            m_fallbackBaseUrls.append(url.trimmed());
    }
}

void PlaylistRepository::useBackend(const QString &baseUrl)
{
    // A non-empty value makes load ignore the stored address and the fallbacks. An empty value
    // restores the normal order.
    m_fixedBaseUrl = baseUrl;
}

void PlaylistRepository::setRequestTimeout(std::chrono::milliseconds timeout)
{
    m_timeout = timeout;
}

QStringList &PlaylistRepository::appExeFileUrls()
{
    // A function-local static shared by every instance. It is replaced only when an authenticate
    // answer carries windows.downloads.
    static QStringList urls;
    return urls;
}

bool PlaylistRepository::isDemoPlaylist(const PlayListModel &playlist)
{
    return playlist.id == QLatin1String("0");
}

void PlaylistRepository::showNoConnectAlert(std::function<void()> reload)
{
    // With no action set, nothing is shown and the reload action is dropped.
    if (m_context.showNoConnectAlert)
        m_context.showNoConnectAlert(std::move(reload));
}

QList<RequestSignature::Header> PlaylistRepository::getRequestHeader() const
{
    const ProcessValues &values = processValues();
    // The current time in milliseconds is passed as decimal text, so the headers differ on every
    // call.
    return RequestSignature::headers(m_codec, values.deviceId, values.appType, values.appVersion,
                                     QString::number(QDateTime::currentMSecsSinceEpoch()));
}

bool PlaylistRepository::updateAvailable(const QString &appVersion, const QString &latestVersion)
{
    // An empty or identical latest version gives false without parsing anything.
    if (latestVersion.isEmpty() || latestVersion == appVersion)
        return false;
    // The dots are removed and the rest is read as an integer. "1.10.2" gives 1102 and "1.9.9"
    // gives 199. A text that does not parse counts as 0.
    auto number = [](QString version) {
        bool ok = false;
        const qint64 value = version.remove(QLatin1Char('.')).toLongLong(&ok);
        return ok ? value : 0;
    };
    return number(appVersion) < number(latestVersion);
}

QList<PlayListPtr> PlaylistRepository::currentPlaylists() const
{
    // Empty when no bloc is set or before a list is published.
    return m_context.playListBloc ? m_context.playListBloc->state().playlistsOrEmpty()
                                  : QList<PlayListPtr>();
}

QString PlaylistRepository::lockCode() const
{
    // A registered UtilRepository is preferred. Otherwise the stored lock code is used, or the
    // build's default PIN when none is stored.
    if (ServiceRegistry::instance().isRegistered<UtilRepository>())
        return service<UtilRepository>().getLockCode();
    const QString stored = service<StorageRepository>().getCoreData(Keys::lockCode);
    return stored.isEmpty() ? QString::fromUtf8(Settings::defaultPin) : stored;
}

QCoro::Task<PlaylistRepository::Reply> PlaylistRepository::post(QString address, Fields fields)
{
    // The default reply is not completed and carries no object. Every early return yields it.
    Reply result;
    const QString encoded = m_codec.customEncode(orderedJson(fields));
    // When encoding gives nothing, no request is sent.
    if (encoded.isEmpty())
        co_return result;
    QNetworkRequest request {QUrl(address)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setTransferTimeout(int(m_timeout.count()));
    for (const auto &[name, value] : getRequestHeader())
        request.setRawHeader(name, value);
    const QByteArray body = QJsonDocument(QJsonObject {{QStringLiteral("data"), encoded}})
                                    .toJson(QJsonDocument::Compact);

    // The deleter hands the reply to deleteLater on every exit from the coroutine, including the
    // early returns below.
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> reply(
            m_network.post(request, body), [](QNetworkReply *r) { r->deleteLater(); });
    co_await reply.get();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A network error or a status outside 200–299 counts as not completed.
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299)
        co_return result;
    // The reply counts as completed even when the body is not a JSON object; the object then stays
    // empty.
    result.completed = true;
    const QJsonDocument document = QJsonDocument::fromJson(reply->readAll());
    if (document.isObject())
        result.object = document.object();
    co_return result;
}

Fields PlaylistRepository::authenticateFields() const
{
    const ProcessValues &values = processValues();
    // The order here is the order of the members in the encoded text. The device id and both
    // addresses are sent in base64; the type and version are sent as plain text.
    return {{QStringLiteral("app_device_id"), base64(values.deviceId)},
            {QStringLiteral("app_device_mac"), base64(values.deviceMac)},
            {QStringLiteral("app_device_mac_win11"), base64(values.deviceMacWin11)},
            {QStringLiteral("app_type"), values.appType},
            {QStringLiteral("version"), values.appVersion}};
}

QCoro::Task<> PlaylistRepository::load()
{
    StorageRepository &storage = service<StorageRepository>();
    ProcessValues &values = processValues();
    const Fields fields = authenticateFields();

    // The embedded back end changes its port at every start: it stands in for the stored address.
    // Without a confirmed address the environment's API_URL stands in for it.
    const QString stored = m_fixedBaseUrl.isEmpty()
            ? storage.getCoreData(Keys::serverApiUrl, values.apiBaseUrl)
            : QString();
    // With a fixed address, stored is empty, so the loop below tries only the fixed one and saves
    // it once it is accepted.
    const QStringList fallbacks
            = m_fixedBaseUrl.isEmpty() ? m_fallbackBaseUrls : QStringList {m_fixedBaseUrl};

    std::optional<QJsonObject> accepted;
    std::optional<QJsonObject> last;
    // If the stored address gives no completed reply with an object, the offline path is taken at
    // once and no fallback is tried. An object without data moves on to the fallbacks.
    if (!stored.isEmpty()) {
        const Reply reply = co_await post(stored + QStringLiteral("authenticate"), fields);
        if (!reply.completed || !reply.object) {
            co_await loadLocalContents();
            co_return;
        }
        last = reply.object;
        if (hasData(reply.object)) {
            values.apiBaseUrl = stored;
            accepted = reply.object;
        }
    }
    if (!accepted) {
        for (const QString &base : fallbacks) {
            // The stored address was already tried above.
            if (base == stored)
                continue;
            const Reply reply = co_await post(base + QStringLiteral("authenticate"), fields);
            if (!reply.completed || !reply.object)
                continue;
            last = reply.object;
            if (hasData(reply.object)) {
                values.apiBaseUrl = base;
                // Only a fallback that is accepted is written back as the stored address.
                storage.saveCoreData(Keys::serverApiUrl, base);
                accepted = reply.object;
                break;
            }
        }
    }
    // When nothing was accepted, every answer kept in last lacked data. So the check below sends
    // each unaccepted run to the offline path.
    const std::optional<QJsonObject> answer = accepted ? accepted : last;
    if (!hasData(answer)) {
        co_await loadLocalContents();
        co_return;
    }
    co_await useAuthenticateAnswer(*answer);
}

QCoro::Task<> PlaylistRepository::useAuthenticateAnswer(QJsonObject answer)
{
    const QJsonValue data = answer.value(QLatin1String("data"));
    // "data" must be text that the codec decodes into a JSON object; anything else goes to the
    // offline path.
    const std::optional<QJsonValue> decoded
            = data.isString() ? m_codec.customDecode(data.toString()) : std::nullopt;
    if (!decoded || !decoded->isObject()) {
        co_await loadLocalContents();
        co_return;
    }
    const QJsonObject object = decoded->toObject();

    // Check the whole answer before anything of it is kept.
    QString latestVersion;
    std::optional<QStringList> downloads;
    // windows is optional. When it is present, it must be an object whose version is text, null or
    // missing, and whose downloads, if present, is an array of texts. Any other shape goes to the
    // offline path before anything is stored.
    const QJsonValue windows = object.value(QLatin1String("windows"));
    if (!windows.isUndefined() && !windows.isNull()) {
        const QJsonValue version = windows.toObject().value(QLatin1String("version"));
        const QJsonValue list = windows.toObject().value(QLatin1String("downloads"));
        bool usable = windows.isObject()
                && (version.isString() || version.isNull() || version.isUndefined());
        if (usable && !list.isUndefined()) {
            usable = list.isArray();
            QStringList urls;
            for (const QJsonValue &url : list.toArray()) {
                // Once any entry is not text, the flag stays false.
                usable &= url.isString();
                urls.append(url.toString());
            }
            downloads = urls;
        }
        if (!usable) {
            co_await loadLocalContents();
            co_return;
        }
        latestVersion = version.toString();
    }

    StorageRepository &storage = service<StorageRepository>();
    ProcessValues &values = processValues();
    // device_key and mac_address are read through textForm. A missing value becomes empty and is
    // still stored.
    values.deviceKey = PlayListModel::textForm(object.value(QLatin1String("device_key")))
                               .value_or(QString());
    values.deviceMacAddress = PlayListModel::textForm(object.value(QLatin1String("mac_address")))
                                      .value_or(QString());
    storage.saveCoreData(Keys::deviceKey, values.deviceKey);
    storage.saveCoreData(Keys::macAddress, values.deviceMacAddress);
    // The version and downloads are replaced only when windows is present. Otherwise the previous
    // latestVersion stays and updateAvailable is worked out again from it.
    if (!windows.isUndefined() && !windows.isNull()) {
        values.latestVersion = latestVersion;
        if (downloads)
            appExeFileUrls() = *downloads;
    }
    values.updateAvailable = updateAvailable(values.appVersion, values.latestVersion);

    // Any parent_synced other than "1", a missing one included, uploads the local lock code. The
    // upload's result does not stop the load.
    const QString parentSynced
            = PlayListModel::textForm(object.value(QLatin1String("parent_synced")))
                      .value_or(QStringLiteral("0"));
    if (parentSynced != QLatin1String("1"))
        co_await updatePin(lockCode());

    // The decoded object's "urls" member is what gets published.
    co_await loadData(false, object);
}

QCoro::Task<> PlaylistRepository::loadData(bool fromStorage, QJsonObject data)
{
    if (fromStorage) {
        // From storage, the data becomes {"urls": stored array}. An empty stored copy leaves data
        // empty, which returns at the "urls" check.
        data = QJsonObject();
        const QString stored = service<StorageRepository>().getCoreData(Keys::playlists);
        if (!stored.isEmpty()) {
            const QJsonDocument document = QJsonDocument::fromJson(stored.toUtf8());
            // A stored text that is not a JSON array ends the load without publishing anything.
            if (!document.isArray())
                co_return;
            data.insert(QStringLiteral("urls"), document.array());
        }
    }
    const QJsonValue urls = data.value(QLatin1String("urls"));
    if (urls.isUndefined() || urls.isNull())
        co_return;
    // If the list fails to parse, nothing is stored or published.
    const std::optional<QList<PlayListPtr>> playlists = PlayListModel::listFromJson(urls);
    if (!playlists)
        co_return;
    // Only fresh answers are saved, in compact form, so an offline start republishes the last good
    // list.
    if (!fromStorage) {
        service<StorageRepository>().saveCoreData(
                Keys::playlists,
                QString::fromUtf8(QJsonDocument(urls.toArray()).toJson(QJsonDocument::Compact)));
    }
    if (!m_context.playListBloc)
        co_return;
    m_context.playListBloc->updatePlayList(*playlists);
    // Waits 50 ms after publishing, then selects with an empty id in start-up mode: the recent
    // playlist, or else the first.
    co_await QCoro::sleepFor(std::chrono::milliseconds(50));
    co_await select(QString(), true);
}

QCoro::Task<> PlaylistRepository::loadLocalContents()
{
    StorageRepository &storage = service<StorageRepository>();
    // With a stored list, the device key and address are restored and the stored playlists are
    // published without the network.
    if (!storage.getCoreData(Keys::playlists).isEmpty()) {
        ProcessValues &values = processValues();
        values.deviceKey = storage.getCoreData(Keys::deviceKey);
        values.deviceMacAddress = storage.getCoreData(Keys::macAddress);
        co_await loadData(true, QJsonObject());
        co_return;
    }
    // With no stored list, the first two calls each retry load. The third call resets the counter
    // and shows the no-connection view, whose reload runs load again. Trace: 0→1 retry, 1→2 retry,
    // then at 2 the view is shown.
    if (m_loadAttempts == 2) {
        m_loadAttempts = 0;
        showNoConnectAlert([this] { load(); });
        co_return;
    }
    ++m_loadAttempts;
    co_await load();
}

QCoro::Task<bool> PlaylistRepository::editPlaylist(QString playlistId, QString name, QString url,
                                                   QString type)
{
    if (!url.contains(QLatin1String("http://")) && !url.contains(QLatin1String("https://")))
        url.prepend(QStringLiteral("http://"));
    const ProcessValues &values = processValues();
    const Fields fields {{QStringLiteral("app_device_id"), base64(values.deviceId)},
                         {QStringLiteral("app_type"), values.appType},
                         {QStringLiteral("version"), values.appVersion},
                         {QStringLiteral("mac_address"), values.deviceMacAddress},
                         {QStringLiteral("playlist_id"), playlistId},
                         {QStringLiteral("playlist_name"), name},
                         {QStringLiteral("playlist_url"), url},
                         {QStringLiteral("playlist_type"), type}};
    const Reply reply = co_await post(values.apiBaseUrl + QStringLiteral("/playlists"), fields);
    // The answer itself is parsed as the single saved playlist.
    if (!reply.object || !m_context.playListBloc)
        co_return false;
    std::optional<PlayListModel> model = PlayListModel::fromJson(*reply.object);
    if (!model)
        co_return false;
    const PlayListPtr record = std::make_shared<const PlayListModel>(std::move(*model));

    QList<PlayListPtr> playlists = currentPlaylists();
    // A non-empty id replaces the matching entry in place and keeps its position. An unknown id
    // returns false and publishes nothing.
    if (!playlistId.isEmpty()) {
        const auto found = std::find_if(playlists.begin(), playlists.end(),
                                        [&](const PlayListPtr &p) { return p->id == playlistId; });
        if (found == playlists.end())
            co_return false;
        *found = record;
        m_context.playListBloc->updatePlayList(playlists);
        co_return true;
    }
    playlists.append(record);
    m_context.playListBloc->updatePlayList(playlists);
    // The first playlist ever added is selected. The selection task is not awaited, so true is
    // returned while it runs.
    if (playlists.size() == 1)
        m_context.playListBloc->selectPlayList(record->id, false);
    co_return true;
}

QCoro::Task<bool> PlaylistRepository::deletePlaylist(QString playlistId)
{
    const ProcessValues &values = processValues();
    const Fields fields {{QStringLiteral("app_device_id"), base64(values.deviceId)},
                         {QStringLiteral("app_type"), values.appType},
                         {QStringLiteral("version"), values.appVersion},
                         {QStringLiteral("mac_address"), values.deviceMacAddress},
                         {QStringLiteral("playlist_id"), playlistId}};
    const Reply reply
            = co_await post(values.apiBaseUrl + QStringLiteral("/playlists/delete"), fields);
    // The status must be exactly JSON true; "true" as text or 1 gives false.
    if (!reply.object || reply.object->value(QLatin1String("status")) != QJsonValue(true)
        || !m_context.playListBloc)
        co_return false;

    // Awaited before the in-memory list changes.
    co_await service<StorageRepository>().openAndCloseDataStorage(playlistId);

    QList<PlayListPtr> playlists = currentPlaylists();
    const auto found = std::find_if(playlists.cbegin(), playlists.cend(),
                                    [&](const PlayListPtr &p) { return p->id == playlistId; });
    if (found == playlists.cend())
        co_return false;
    const qsizetype index = found - playlists.cbegin();
    // Deleting the selected playlist empties the catalogue when it is the only one. Otherwise the
    // previous entry is selected, or the second one when the first is deleted. With [A,B,C],
    // deleting A selects B and deleting C selects B.
    if (m_context.playListBloc->state().selectedPlaylistId == playlistId) {
        if (playlists.size() < 2) {
            if (m_context.clearContents)
                m_context.clearContents();
            else if (m_context.contentBloc)
                m_context.contentBloc->clear();
        } else {
            m_context.playListBloc->selectPlayList(playlists.at(index == 0 ? 1 : index - 1)->id,
                                                   false);
        }
    }
    // Removed only after the neighbour is chosen, because index refers to the list before removal.
    playlists.removeAt(index);
    m_context.playListBloc->updatePlayList(playlists);
    co_return true;
}

QCoro::Task<bool> PlaylistRepository::updatePin(QString pin)
{
    const ProcessValues &values = processValues();
    const Fields fields {{QStringLiteral("mac_address"), values.deviceMacAddress},
                         {QStringLiteral("parent_control"), pin},
                         {QStringLiteral("app_type"), values.appType},
                         {QStringLiteral("version"), values.appVersion}};
    const Reply reply
            = co_await post(values.apiBaseUrl + QStringLiteral("parent-control/update"), fields);
    // Any 2xx reply counts as success, whatever its body.
    co_return reply.completed;
}

QCoro::Task<> PlaylistRepository::select(QString playlistId, bool goHome)
{
    const QList<PlayListPtr> playlists = currentPlaylists();
    if (playlists.isEmpty())
        co_return;
    StorageRepository &storage = service<StorageRepository>();
    // An empty id means the stored recent id, or the first playlist when none is stored.
    if (playlistId.isEmpty()) {
        const QString recent = storage.getCoreData(Keys::recentPlaylistId);
        playlistId = recent.isEmpty() ? playlists.first()->id : recent;
    }
    // An id that is not in the list, such as the recent id of a deleted playlist, falls back to
    // the first playlist.
    PlayListPtr playlist = playlists.first();
    for (const PlayListPtr &candidate : playlists) {
        if (candidate->id == playlistId) {
            playlist = candidate;
            break;
        }
    }
    setStreamFormat(playlist->url);

    // Saved before the store is opened, so the choice is kept even when opening fails.
    storage.saveCoreData(Keys::recentPlaylistId, playlist->id);
    // If opening fails, the bloc, the panel check and the catalogue request are all skipped.
    if (!co_await storage.initDataStroage(playlist->id))
        co_return;
    // When called from PlayListBloc::selectPlayList (goHome false), the bloc records the id itself
    // after this returns. In start-up mode it is recorded here, with alreadyDone true, so the bloc
    // does not call select again.
    if (goHome && m_context.playListBloc)
        m_context.playListBloc->selectPlayList(playlist->id, true);

    // A successful panel login gives the panel source with an empty address. A failed one uses the
    // playlist address as M3U.
    const bool isPanel = co_await checkIsXtreme(playlist->url);
    processValues().isM3uSource = !isPanel;
    const QString m3uUrl = isPanel ? QString() : playlist->url;
    if (m_context.loadContents)
        m_context.loadContents(m3uUrl);
    else if (m_context.contentBloc)
        m_context.contentBloc->loadContents(m3uUrl);

    if (goHome) {
        // Waits two seconds after asking for the catalogue before replacing the screens with home.
        co_await QCoro::sleepFor(std::chrono::seconds(2));
        if (m_context.goHome)
            m_context.goHome();
    }
}

QCoro::Task<bool> PlaylistRepository::checkIsXtreme(QString url)
{
    const PanelAddress address = derivePanelAddress(url);
    // An address that gives no panel values is treated as M3U, and the panel values are left
    // unchanged.
    if (address.failed)
        co_return false;
    ProcessValues &values = processValues();
    // The values are stored before login because login reads panelApiUrl from the process values.
    values.panelBaseUrl = address.baseUrl;
    values.panelUsername = address.username;
    values.panelPassword = address.password;
    values.panelApiUrl = address.apiUrl;
    co_return co_await login();
}

QCoro::Task<bool> PlaylistRepository::login()
{
    const std::optional<PanelLogin> result
            = co_await panelLogin(m_network, processValues().panelApiUrl, m_timeout);
    if (!result)
        co_return false;
    processValues().panelTimeOffset = result->timeOffset;
    // The expiry is passed on only when the panel sent one and a UserBloc is set. updateExpired is
    // not awaited.
    if (result->expiry && m_context.userBloc)
        m_context.userBloc->updateExpired(*result->expiry);
    co_return true;
}

QString PlaylistRepository::setStreamFormat(const QString &url) const
{
    // Only examined: the stream format in use is the user's setting.
    const QString format
            = QUrlQuery(QUrl(url).query()).queryItemValue(QStringLiteral("output")).toLower();
    static const QStringList known = {QStringLiteral("mpegts"), QStringLiteral("ts"),
                                      QStringLiteral("hls"), QStringLiteral("m3u8")};
    return known.contains(format) ? format : QString();
}
