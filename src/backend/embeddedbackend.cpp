#include "embeddedbackend.h"

#include "backend/backendhttpserver.h"
#include "core/processvalues.h"
#include "qavora/settings.h"

#include <QCoreApplication>
#include <QDir>

namespace {

std::unique_ptr<BackendHttpServer> &server()
{
    static std::unique_ptr<BackendHttpServer> instance;
    return instance;
}

} // namespace

bool EmbeddedBackend::isNeeded()
{
    return processValues().apiBaseUrl.trimmed().isEmpty()
            && QString::fromUtf8(Settings::fallbackApiUrls).trimmed().isEmpty();
}

QString EmbeddedBackend::startIfNeeded()
{
    if (!isNeeded())
        return QString();
    const QString dataPath = processValues().localDataPath;
    if (dataPath.isEmpty())
        return QString();
    return start(QDir(dataPath).filePath(QStringLiteral("service-backend.sqlite")));
}

QString EmbeddedBackend::start(const QString &databaseFile)
{
    stop();
    auto instance = std::make_unique<BackendHttpServer>();
    QString error;
    BackendConfig config;
    config.offerDemoPlaylist = true;
    if (!instance->start(databaseFile, config, QStringLiteral("127.0.0.1"), 0, &error)) {
        qWarning("The embedded back end could not start: %s", qPrintable(error));
        return QString();
    }
    const QString address = instance->baseUrl();
    server() = std::move(instance);
    static bool stopsWithApplication = false;
    QCoreApplication *app = QCoreApplication::instance();
    if (app && !stopsWithApplication) {
        // Stopped while the event loops still run, not by static destruction.
        QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { EmbeddedBackend::stop(); });
        stopsWithApplication = true;
    }
    return address;
}

void EmbeddedBackend::stop()
{
    server().reset();
}
