#include "startup.h"

#include "core/networkaccess.h"
#include "core/processvalues.h"
#include "core/serviceregistry.h"
#include "envfile.h"
#include "ui/windowshell.h"

#include <QDir>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQmlNetworkAccessManagerFactory>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>
#include <clocale>

Q_IMPORT_QML_PLUGIN(Qavora_UiPlugin)

namespace {

// Pictures and other remote content loaded by the interface go through our own HTTP client.
class NetworkFactory : public QQmlNetworkAccessManagerFactory
{
public:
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
    ServiceRegistry &registry = ServiceRegistry::instance();
    Q_UNUSED(registry);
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

    // libmpv needs the C numeric locale.
    std::setlocale(LC_NUMERIC, "C");

    QHash<QString, QString> env;
    if (!EnvFile::load(m_options.envPath, &env)) {
        *error = QStringLiteral("The environment file %1 is missing.").arg(m_options.envPath);
        return false;
    }
    values.apiBaseUrl = env.value(QStringLiteral("API_URL"));
    values.tmdbKey = env.value(QStringLiteral("TMDB_KEY"), QStringLiteral("null"));
    values.appVersion = env.value(QStringLiteral("APP_VERSION"), QStringLiteral("null"));

    m_largeDisplay = WindowShell::isLargeDisplay();
    return true;
}

QQuickWindow *Startup::startInterface(QQmlApplicationEngine &engine, QString *error)
{
    static NetworkFactory networkFactory;
    engine.setNetworkAccessManagerFactory(&networkFactory);

    engine.load(QUrl(QStringLiteral("qrc:/Qavora/Ui/Main.qml")));
    const auto roots = engine.rootObjects();
    auto *window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
    if (!window) {
        *error = QStringLiteral("The interface could not be loaded.");
        return nullptr;
    }
    WindowShell::showWhenReady(window, m_largeDisplay);
    return window;
}
