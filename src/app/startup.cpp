/*
 * Brings the program up in a fixed order: repository factories, the data directory, core storage,
 * the environment file, the optional embedded back end, then the QML interface. prepare() fills
 * the process-wide values and must run before startInterface(), which relies on the registered
 * services and on the display size prepare() recorded. When a step fails, its message goes into
 * *error and the function returns at once, so later steps do not run.
 */
#include "startup.h"

#include "core/networkaccess.h"
#include "core/processvalues.h"
#include "core/serviceregistry.h"
#include "envfile.h"
#include "account/deviceidentity.h"
#include "account/playlistrepository.h"
#include "backend/embeddedbackend.h"
#include "catalogue/contentrepository.h"
#include "codec/dataencoderepository.h"
#include "l10n/startuplanguage.h"
#include "l10n/utilrepository.h"
#include "playback/playerrepository.h"
#include "storage/boxstore.h"
#include "storage/storagerepository.h"
#include "ui/approot.h"
#include "ui/qrimageprovider.h"
#include "ui/player/playerlaunch.h"
#include "ui/uiservices.h"
#include "ui/windowshell.h"

#include <QCoroTask>

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQmlNetworkAccessManagerFactory>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>
#include <clocale>

Q_IMPORT_QML_PLUGIN(Qavora_UiPlugin)
Q_IMPORT_QML_PLUGIN(Qavora_PlaybackPlugin)

namespace {

// Pictures and other remote content loaded by the interface go through our own HTTP client.
class NetworkFactory : public QQmlNetworkAccessManagerFactory
{
public:
    // The engine calls this for each network manager it needs, and the given parent owns the
    // result.
    QNetworkAccessManager *create(QObject *parent) override
    {
        return new NetworkAccessManager(parent);
    }
};

} // namespace

Startup::Startup(Options options)
    : m_options(std::move(options))
{
}

void Startup::registerServices()
{
    // Each factory captures the registry by reference, which stays valid because it is the
    // process-wide instance; repositories that need storage receive the registry's shared
    // StorageRepository.
    ServiceRegistry &registry = ServiceRegistry::instance();
    registry.registerType<StorageRepository>();
    registry.registerFactory<UtilRepository>([&registry] {
        return std::make_shared<UtilRepository>(registry.shared<StorageRepository>());
    });
    registry.registerType<DataEncodeRepository>();
    registry.registerType<PlaylistRepository>();
    registry.registerFactory<ContentRepository>([&registry] {
        return std::make_shared<ContentRepository>(registry.shared<StorageRepository>());
    });
    registry.registerFactory<PlayerRepository>([&registry] {
        return std::make_shared<PlayerRepository>(registry.shared<StorageRepository>());
    });
    registry.registerType<DeviceIdentity>();
}

bool Startup::prepare(QString *error)
{
    ProcessValues &values = processValues();

    // Date formatting data comes with Qt's locale database; nothing to load.

    values.appType = QStringLiteral("windows");

    // The application's own log is off; QAVORA_LOG=1 turns it on for diagnosis.
    if (qEnvironmentVariable("QAVORA_LOG") != QLatin1String("1"))
        QLoggingCategory::setFilterRules(QStringLiteral("qavora.*=false"));

    registerServices();

    // AppDataLocation is built from the names set in main(); an empty result means there is no
    // writable place.
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (appData.isEmpty()) {
        *error = QStringLiteral("No application data directory is available.");
        return false;
    }
    values.localDataPath = appData + QStringLiteral("/localData");
    if (!QDir().mkpath(values.localDataPath)) {
        *error = QStringLiteral("Cannot create the data directory %1.").arg(values.localDataPath);
        return false;
    }

    BoxStore::setHome(values.localDataPath);
    // QCoro::waitFor blocks until the initialisation coroutine finishes, so storage is ready
    // before anything below reads it.
    if (!QCoro::waitFor(service<StorageRepository>().initCoreStorage())) {
        *error = QStringLiteral("The settings in %1 cannot be opened (is Qavora already running?).")
                         .arg(values.localDataPath);
        return false;
    }

    // libmpv needs the C numeric locale.
    std::setlocale(LC_NUMERIC, "C");

    QHash<QString, QString> env;
    // A missing or unreadable file stops start-up, but absent keys do not: API_URL becomes empty
    // and the other two fall back to the text "null".
    if (!EnvFile::load(m_options.envPath, &env)) {
        *error = QStringLiteral("The environment file %1 is missing.").arg(m_options.envPath);
        return false;
    }
    values.environment = env;
    values.apiBaseUrl = env.value(QStringLiteral("API_URL"));
    values.tmdbKey = env.value(QStringLiteral("TMDB_KEY"), QStringLiteral("null"));
    values.appVersion = env.value(QStringLiteral("APP_VERSION"), QStringLiteral("null"));

    // Without a configured back end, the application serves its own on loopback and talks to it
    // over HTTP like to a remote one.
    if (EmbeddedBackend::isNeeded()) {
        const QString embedded = EmbeddedBackend::startIfNeeded();
        // An empty URL is the failure signal; otherwise the playlist repository is pointed at the
        // loopback address that was returned.
        if (embedded.isEmpty()) {
            *error = QStringLiteral("The built-in service could not be started.");
            return false;
        }
        service<PlaylistRepository>().useBackend(embedded);
        // Its database connection must close while the application object still exists.
        qAddPostRoutine(&EmbeddedBackend::stop);
    }

    // Recorded here and passed by startInterface() to the window shell.
    m_largeDisplay = WindowShell::isLargeDisplay();
    return true;
}

QQuickWindow *Startup::startInterface(QQmlApplicationEngine &engine, QString *error)
{
    // The application root: state managers and the interface language, before any QML loads.
    AppRoot &root = AppRoot::instance();
    // The language is resolved from stored settings and applied before Main.qml loads; later
    // changes re-translate the engine's bindings.
    root.start(StartupLanguage::resolve(service<StorageRepository>()));
    QObject::connect(&root, &AppRoot::languageChanged, &engine, &QQmlEngine::retranslate);

    engine.addImageProvider(QStringLiteral("qr"), new QrImageProvider);
    // The lock code is read through the utility repository each time the interface asks for it.
    UiServices::setLockCodeReader([] { return service<UtilRepository>().getLockCode(); });
    // Called only to create the shared UI services object before any QML can reach it.
    UiServices::instance();
    PlayerLaunch::setArguments(m_options.arguments);

    // Static because the engine keeps only a pointer and does not take ownership, so the factory
    // must outlive the engine.
    static NetworkFactory networkFactory;
    engine.setNetworkAccessManagerFactory(&networkFactory);

    engine.load(QUrl(QStringLiteral("qrc:/Qavora/Ui/Main.qml")));
    const auto roots = engine.rootObjects();
    // A failed load leaves no root objects; a first root that is not a window counts as a failure
    // too.
    auto *window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
    if (!window) {
        *error = QStringLiteral("The interface could not be loaded.");
        return nullptr;
    }
    WindowShell::showWhenReady(window, m_largeDisplay);
    return window;
}
