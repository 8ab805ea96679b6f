#include "clicommands.h"

#include "platform/deviceinfo.h"
#include "platform/ipconfigparser.h"

#include <QCoroTask>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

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
            const QJsonObject identity{{QStringLiteral("deviceId"), id},
                                       {QStringLiteral("deviceMac"), address},
                                       {QStringLiteral("deviceMacWin11"), address}};
            cliPrint(QString::fromUtf8(QJsonDocument(identity).toJson(QJsonDocument::Indented)).trimmed());
            return 0;
        },
});
