#pragma once

#include <QCoroTask>
#include <QString>
#include <memory>

// What the operating system tells about the computer: its machine identifier and the physical
// address of its first real network adapter.
class DeviceInfo
{
public:
    virtual ~DeviceInfo() = default;

    // The system's machine identifier as stored (possibly in braces); empty when there is none.
    virtual QString machineId() = 0;
    // The first real adapter's address, hexadecimal pairs joined by ":"; empty when none
    // qualifies or anything fails.
    virtual QCoro::Task<QString> adapterAddress() = 0;

    // The implementation for the system the program runs on.
    static std::unique_ptr<DeviceInfo> createForSystem();

    // The address prefixes of virtual machines' and hypervisors' adapters (upper case).
    static const QStringList &virtualAddressPrefixes();
    static bool hasVirtualPrefix(const QString &address);
};
