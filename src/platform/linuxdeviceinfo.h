#pragma once

#include "platform/deviceinfo.h"

// Linux: the machine id file and the kernel's network interface list (sysfs). The paths are
// parameters so a test can point them at a fake tree.
class LinuxDeviceInfo : public DeviceInfo
{
public:
    explicit LinuxDeviceInfo(QString netRoot = QStringLiteral("/sys/class/net"),
                             QStringList machineIdFiles
                             = {QStringLiteral("/etc/machine-id"),
                                QStringLiteral("/var/lib/dbus/machine-id")});

    QString machineId() override;
    QCoro::Task<QString> adapterAddress() override;

    // The first real adapter under netRoot, in the kernel's interface order; upper-case
    // hexadecimal pairs joined by ":", or empty.
    static QString chooseAdapter(const QString &netRoot);

private:
    QString m_netRoot;
    QStringList m_machineIdFiles;
};
