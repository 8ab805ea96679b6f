#pragma once

#include "platform/deviceinfo.h"

#include <QCoroTask>
#include <memory>

// The device's identity for the back end: the machine identifier and the first real adapter's
// address, computed once and kept in the core box.
class DeviceIdentity
{
public:
    explicit DeviceIdentity(std::shared_ptr<DeviceInfo> info = DeviceInfo::createForSystem());

    // Sets deviceId, deviceMac and deviceMacWin11 from the core box when all three are stored,
    // else computes and stores them. Yields true.
    QCoro::Task<bool> getDeviceId();
    // The first real adapter's address, or empty.
    QCoro::Task<QString> getDeviceMAC();

private:
    std::shared_ptr<DeviceInfo> m_info;
};
