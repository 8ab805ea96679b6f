#include "clicommands.h"

#include "catalogue/contentrepository.h"
#include "catalogue/paneladdress.h"
#include "catalogue/panellogin.h"
#include "core/networkaccess.h"
#include "core/processvalues.h"
#include "platform/deviceinfo.h"
#include "platform/ipconfigparser.h"
#include "storage/boxstore.h"
#include "storage/storagerepository.h"

#include <QCoroTask>
#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

static CliRegistration ipconfigMacCommand({
        QStringLiteral("ipconfig-mac"),
        QStringLiteral("FILE"),
        [](const QStringList &arguments) {
            if (arguments.size() != 1) {
                cliError(QStringLiteral("usage: qavora-cli ipconfig-mac FILE"));
                return 2;
            }
            QFile file(arguments.first());
            if (!file.open(QIODevice::ReadOnly)) {
                cliError(QStringLiteral("cannot read %1").arg(arguments.first()));
                return 1;
            }
            cliPrint(IpconfigParser::chooseAddress(QString::fromLocal8Bit(file.readAll())));
            return 0;
        },
});

static CliRegistration deviceCommand({
        QStringLiteral("device"),
        QString(),
        [](const QStringList &) {
            const std::unique_ptr<DeviceInfo> info = DeviceInfo::createForSystem();
            QString id = info->machineId();
            id.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
            const QString address = QCoro::waitFor(info->adapterAddress());
            const QJsonObject identity {{QStringLiteral("deviceId"), id},
                                        {QStringLiteral("deviceMac"), address},
                                        {QStringLiteral("deviceMacWin11"), address}};
            cliPrint(QString::fromUtf8(QJsonDocument(identity).toJson(QJsonDocument::Indented))
                             .trimmed());
            return 0;
        },
});

static CliRegistration panelCommand({
        QStringLiteral("panel"),
        QStringLiteral("ADDRESS: log in to a panel account; prints its expiry, clock offset and "
                       "catalogue counts"),
        [](const QStringList &arguments) {
            if (arguments.size() != 1) {
                cliError(QStringLiteral("usage: qavora-cli panel ADDRESS"));
                return 2;
            }
            const PanelAddress address = derivePanelAddress(arguments.first());
            if (address.failed) {
                cliError(QStringLiteral("not a panel address"));
                return 1;
            }
            NetworkAccessManager network;
            const std::optional<PanelLogin> login
                    = QCoro::waitFor(panelLogin(network, address.apiUrl));
            if (!login) {
                cliError(QStringLiteral("the panel refused the login or could not be reached"));
                return 1;
            }
            ProcessValues &values = processValues();
            values.panelBaseUrl = address.baseUrl;
            values.panelUsername = address.username;
            values.panelPassword = address.password;
            values.panelApiUrl = address.apiUrl;
            values.panelTimeOffset = login->timeOffset;

            // The catalogue goes through the ordinary client, caching into a throw-away box.
            QTemporaryDir home;
            BoxStore::setHome(home.path());
            auto storage = std::make_shared<StorageRepository>();
            if (!QCoro::waitFor(storage->initCoreStorage())
                || !QCoro::waitFor(storage->initDataStroage(QStringLiteral("cli")))) {
                cliError(QStringLiteral("cannot open a temporary store"));
                return 1;
            }
            ContentRepository content(storage);
            QJsonObject counts;
            counts.insert(
                    QStringLiteral("channel_categories"),
                    qint64(QCoro::waitFor(content.getCategories(ContentsType::channel)).size()));
            counts.insert(QStringLiteral("channels"),
                          qint64(QCoro::waitFor(content.getChannels()).size()));
            counts.insert(
                    QStringLiteral("movie_categories"),
                    qint64(QCoro::waitFor(content.getCategories(ContentsType::movie)).size()));
            counts.insert(QStringLiteral("movies"),
                          qint64(QCoro::waitFor(content.getContents(ContentsType::movie)).size()));
            counts.insert(
                    QStringLiteral("series_categories"),
                    qint64(QCoro::waitFor(content.getCategories(ContentsType::series)).size()));
            counts.insert(QStringLiteral("series"),
                          qint64(QCoro::waitFor(content.getContents(ContentsType::series)).size()));
            storage->flush();
            BoxStore::closeAll();

            QJsonObject result;
            result.insert(QStringLiteral("panelBaseUrl"), address.baseUrl);
            result.insert(QStringLiteral("panelUsername"), address.username);
            if (login->expiry) {
                result.insert(QStringLiteral("expiry"), *login->expiry);
                bool numeric = false;
                const qint64 seconds = login->expiry->toLongLong(&numeric);
                result.insert(QStringLiteral("expiryDate"),
                              numeric ? QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC)
                                                .toString(Qt::ISODate)
                                      : QString());
            } else {
                result.insert(QStringLiteral("expiry"), QJsonValue::Null);
            }
            result.insert(QStringLiteral("timeOffset"), login->timeOffset);
            result.insert(QStringLiteral("counts"), counts);
            cliPrint(QString::fromUtf8(QJsonDocument(result).toJson(QJsonDocument::Indented))
                             .trimmed());
            return 0;
        },
});
