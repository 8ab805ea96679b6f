/*
 * Picks the device-information implementation at compile time and keeps the shared list of virtual
 * adapter prefixes that implementations check addresses against.
 */
#include "deviceinfo.h"

#include "platform/linuxdeviceinfo.h"
#include "platform/windowsdeviceinfo.h"

#include <QStringList>

std::unique_ptr<DeviceInfo> DeviceInfo::createForSystem()
{
#ifdef Q_OS_WIN
    // Every non-Windows build gets the Linux implementation.
    return std::make_unique<WindowsDeviceInfo>();
#else
    return std::make_unique<LinuxDeviceInfo>();
#endif
}

const QStringList &DeviceInfo::virtualAddressPrefixes()
{
    static const QStringList prefixes = {
            QStringLiteral("0A:00:27"), QStringLiteral("00:05:69"), QStringLiteral("00:0C:29"),
            QStringLiteral("00:03:FF"), QStringLiteral("00:1C:14"), QStringLiteral("AC:DE:48"),
            QStringLiteral("02:50:FA"),
    };
    return prefixes;
}

bool DeviceInfo::hasVirtualPrefix(const QString &address)
{
    // Upper-casing makes "ac:de:48:..." match. Only colon-separated addresses can match, which is
    // why callers turn "-" into ":" first.
    const QString upper = address.toUpper();
    for (const QString &prefix : virtualAddressPrefixes()) {
        if (upper.startsWith(prefix))
            return true;
    }
    return false;
}
