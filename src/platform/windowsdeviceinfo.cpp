#include "windowsdeviceinfo.h"

#ifdef Q_OS_WIN

#include "platform/ipconfigparser.h"

#include <QCoroProcess>
#include <QProcess>
#include <QSettings>

QString WindowsDeviceInfo::machineId()
{
    // The 64-bit view: a 32-bit build would otherwise read the redirected WOW6432Node key.
    QSettings registry(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\SQMClient"),
                       QSettings::Registry64Format);
    return registry.value(QStringLiteral("MachineId")).toString();
}

QCoro::Task<QString> WindowsDeviceInfo::adapterAddress()
{
    QProcess process;
    process.setProgram(QStringLiteral("ipconfig"));
    process.setArguments({QStringLiteral("/all")});
    process.setProcessChannelMode(QProcess::SeparateChannels);
    auto awaitable = qCoro(process);
    const bool started = co_await awaitable.start(QIODevice::ReadOnly);
    if (!started)
        co_return QString();
    co_await awaitable.waitForFinished(30000);
    if (process.exitStatus() != QProcess::NormalExit)
        co_return QString();
    // The console's code page; only the English labels and the address digits matter.
    const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
    co_return IpconfigParser::chooseAddress(output);
}

#endif
