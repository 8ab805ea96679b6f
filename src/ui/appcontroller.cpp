/*
 * A QML singleton that exposes addresses, stored device identity, date texts and app actions.
 * create hands QML the single instance owned by the application object and calls connectStates.
 * connectStates gives PlaylistRepository callbacks for loading, navigation and no-connection
 * alerts, and mirrors playlist and user state into properties. Actions forward to repositories.
 * Asynchronous ones go through finishWith, which passes the coroutine's bool to a QML callback.
 */
#include "appcontroller.h"

#include "account/deviceidentity.h"
#include "account/playlistbloc.h"
#include "account/playlistrepository.h"
#include "account/userbloc.h"
#include "appstate.h"
#include "approot.h"
#include "catalogue/contentbloc.h"
#include "core/processvalues.h"
#include "core/serviceregistry.h"
#include "qavora/settings.h"
#include "storage/storagerepository.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QQmlEngine>
#include <QTimeZone>
#include "uiservices.h"

namespace {
// The catalogue caches of a playlist box, emptied by a reload.
const char *const catalogueCacheKeys[] = {
    "saved-movie-categories", "saved-series-categories", "saved-channel-categories",
    "saved-movies", "saved-series", "saved-channels", "saved-m3u-data",
};
} // namespace

AppController::AppController(QObject *parent)
    : QObject(parent)
{
}

AppController *AppController::instance()
{
    // Created once, parented to the application object so it is deleted along with it.
    static AppController *controller = new AppController(QCoreApplication::instance());
    return controller;
}

AppController *AppController::create(QQmlEngine *, QJSEngine *)
{
    AppController *controller = instance();
    // Keeps the QML engine from deleting an object it did not create.
    QQmlEngine::setObjectOwnership(controller, QQmlEngine::CppOwnership);
    // Guarded by m_connected, so calling create again wires nothing twice.
    controller->connectStates();
    return controller;
}

QString AppController::websiteUrl() const
{
    return QString::fromUtf8(Settings::websiteUrl);
}

QString AppController::managePlaylistsUrl() const
{
    QString base = websiteUrl();
    // Ensures exactly one "/" before the path, whether or not the configured base ends with one.
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base + QStringLiteral("manage-playlists/list/");
}

int AppController::connectWaitMs() const
{
    // Tests shorten the wait after connecting to a playlist.
    bool ok = false;
    // ok is false when the variable is unset or not an integer, and then 10000 ms is used. A set
    // value of 0 means no wait.
    const int wait = qEnvironmentVariableIntValue("QAVORA_CONNECT_WAIT_MS", &ok);
    return ok ? wait : 10000;
}

QString AppController::storedMacAddress() const
{
    return service<StorageRepository>().getCoreData(QStringLiteral("mac-address"));
}

QString AppController::storedDeviceKey() const
{
    return service<StorageRepository>().getCoreData(QStringLiteral("device-key"));
}

QVariant AppController::daysUntil(const QString &date) const
{
    // A date not in yyyy-MM-dd form gives an empty QVariant.
    const QDate until = QDate::fromString(date, QStringLiteral("yyyy-MM-dd"));
    if (!until.isValid())
        return {};
    // Counts to the start of that day in local time.
    const QDateTime end(until, QTime(0, 0));
    const qint64 seconds = QDateTime::currentDateTime().secsTo(end);
    // For example, 36 hours left gives 1, and 12 hours past gives 0.
    return qint64(seconds / 86400); // truncated towards zero
}

QString AppController::expiryTextFor(const QString &expireAt)
{
    // An empty value reads as "Unlimited", a non-numeric one is shown as stored, and seconds since
    // the epoch become a local date.
    if (expireAt.isEmpty())
        return QStringLiteral("Unlimited");
    bool ok = false;
    const qint64 seconds = expireAt.toLongLong(&ok);
    if (!ok)
        return expireAt;
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd"));
}

QString AppController::panelPlaylistAddress(const QString &server, const QString &user,
                                            const QString &password)
{
    // User name and password travel as query values: encoded, so "&", "#", "@", "/" or spaces
    // in them cannot change the address's meaning.
    return server + QStringLiteral("/get.php?username=")
            + QString::fromLatin1(QUrl::toPercentEncoding(user)) + QStringLiteral("&password=")
            + QString::fromLatin1(QUrl::toPercentEncoding(password));
}

void AppController::homeStarted()
{
    ProcessValues &values = processValues();
    // Defaults to "1", so parental control is on until another value is saved.
    values.parentalControlEnabled = service<StorageRepository>().getCoreData(
                                            QStringLiteral("enable-parent-control"),
                                            QStringLiteral("1"))
            == QLatin1String("1");
    values.isStoreBuild = values.environment.value(QStringLiteral("IS_BUILD_FOR_STORE"))
            == QLatin1String("1");
}

void AppController::reloadPortal()
{
    StorageRepository &storage = service<StorageRepository>();
    // Skipped without a playlist box, where each save would only log a warning. The keys are set
    // to empty text, not removed.
    if (storage.hasPlaylistBox()) {
        for (const char *key : catalogueCacheKeys)
            storage.saveStringData(QString::fromLatin1(key), QString());
    }
    restartFromSplash();
}

void AppController::restartFromSplash()
{
    emit navigateSplash();
}

void AppController::connectStates()
{
    if (m_connected)
        return;
    m_connected = true;
    AppRoot &root = AppRoot::instance();

    AccountContext context;
    context.playListBloc = &root.playlists();
    context.userBloc = &root.user();
    // The lambdas look up AppRoot on every call instead of keeping a reference.
    context.loadContents = [](const QString &m3uUrl) {
        AppRoot::instance().content().loadContents(m3uUrl);
    };
    context.clearContents = [] { AppRoot::instance().content().clear(); };
    context.goHome = [this] { emit navigateHome(); };
    context.showNoConnectAlert = [this](std::function<void()> reload) {
        // Kept so retryStart can run it. A later alert replaces it.
        m_noConnectionReload = std::move(reload);
        emit noConnection();
    };
    service<PlaylistRepository>().setContext(std::move(context));

    connect(&root.playlists(), &PlayListBloc::stateChanged, this,
            [this](const PlayListState &state) {
                // Rebuilt in full on each state change into plain maps QML can read.
                QVariantList list;
                for (const PlayListPtr &playlist : state.playlistsOrEmpty()) {
                    list.append(QVariantMap{
                            {QStringLiteral("id"), playlist->id},
                            {QStringLiteral("name"), playlist->title},
                            {QStringLiteral("url"), playlist->url},
                            {QStringLiteral("isProtected"), playlist->isProtected},
                    });
                }
                m_playlists = list;
                m_selectedPlaylistId = state.selectedPlaylistId.value_or(QString());
                emit playlistsChanged();
            });
    connect(&root.user(), &UserBloc::stateChanged, this, [this](const UserState &state) {
        const QString text = expiryTextFor(state.expireAt);
        // Emits only when the text actually changes.
        if (text != m_expiryText) {
            m_expiryText = text;
            emit expiryTextChanged();
        }
    });
    // Until the user state first changes, the text is the empty-expiry one, "Unlimited".
    m_expiryText = expiryTextFor(QString());
}

static QCoro::Task<> runStartSequence()
{
    // The stored identity is put into the process values before getDeviceId runs. Playlists load
    // only when identification succeeds, and the app state is refreshed either way.
    processValues().deviceMacAddress = service<StorageRepository>().getCoreData(QStringLiteral("mac-address"));
    processValues().deviceKey = service<StorageRepository>().getCoreData(QStringLiteral("device-key"));
    const bool identified = co_await service<DeviceIdentity>().getDeviceId();
    if (identified)
        co_await service<PlaylistRepository>().load();
    AppState::instance()->refresh();
}

void AppController::startSequence()
{
    // The task is started and not awaited, so this returns while the sequence goes on.
    runStartSequence();
}

void AppController::retryStart()
{
    // Exchanged out so one alert's reload runs at most once.
    if (auto reload = std::exchange(m_noConnectionReload, {}))
        reload();
}

void AppController::updateApp()
{
    // The update: the store's product page for a store build, else the newest installer's
    // download address in the browser.
    const ProcessValues &values = processValues();
    QString address;
    if (values.isStoreBuild) {
        address = QString::fromUtf8(Settings::storeUrl) + QString::fromUtf8(Settings::storeProductId);
    } else if (!PlaylistRepository::appExeFileUrls().isEmpty()) {
        address = PlaylistRepository::appExeFileUrls().first();
    }
    if (!address.isEmpty())
        UiServices::instance()->openUrl(address);
}

void AppController::selectPlaylist(const QString &id)
{
    AppRoot::instance().playlists().selectPlayList(id, false);
}

static QCoro::Task<> finishWith(QCoro::Task<bool> work, QJSValue done)
{
    // work and done are held by the coroutine frame, so both stay alive across the suspension.
    // done is called only when it is a function.
    const bool ok = co_await std::move(work);
    if (done.isCallable())
        done.call({QJSValue(ok)});
}

void AppController::deletePlaylist(const QString &id, const QJSValue &done)
{
    finishWith(service<PlaylistRepository>().deletePlaylist(id), done);
}

void AppController::editPlaylist(const QString &id, const QString &name, const QString &url,
                                 const QString &type, const QJSValue &done)
{
    finishWith(service<PlaylistRepository>().editPlaylist(id, name, url, type), done);
}
