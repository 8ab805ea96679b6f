/*
 * Works out the device's identity for the back end and keeps it in the core store. getDeviceId
 * reads three stored values and, only when all three are present, copies them into the process
 * values. Otherwise it awaits getDeviceMAC and takes the machine id from DeviceInfo without
 * braces, then writes the id and the address to both the process values and storage. Without a
 * DeviceInfo the id and address are empty and are stored empty, so the next call computes them
 * again.
 */
#include "deviceidentity.h"

#include "core/processvalues.h"
#include "core/serviceregistry.h"
#include "storage/storagerepository.h"

namespace {
const QString deviceIdKey = QStringLiteral("device-id");
const QString deviceMacKey = QStringLiteral("device-mac");
const QString deviceMacWin11Key = QStringLiteral("device-mac-win11");
} // namespace

DeviceIdentity::DeviceIdentity(std::shared_ptr<DeviceInfo> info)
    : m_info(std::move(info))
{ }

QCoro::Task<bool> DeviceIdentity::getDeviceId()
{
    StorageRepository &storage = service<StorageRepository>();
    ProcessValues &values = processValues();
    const QString storedId = storage.getCoreData(deviceIdKey);
    const QString storedMac = storage.getCoreData(deviceMacKey);
    const QString storedMacWin11 = storage.getCoreData(deviceMacWin11Key);
    // All three must be non-empty. A partial set, such as a stored id with no address, falls
    // through and overwrites all three.
    if (!storedId.isEmpty() && !storedMac.isEmpty() && !storedMacWin11.isEmpty()) {
        values.deviceId = storedId;
        values.deviceMac = storedMac;
        values.deviceMacWin11 = storedMacWin11;
        co_return true;
    }

    const QString address = co_await getDeviceMAC();
    QString id = m_info ? m_info->machineId() : QString();
    // The braces are removed before storing, so "{ABC-123}" becomes "ABC-123".
    id.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    values.deviceId = id;
    values.deviceMac = address;
    // The one adapter address fills both address fields.
    values.deviceMacWin11 = address;
    storage.saveCoreData(deviceIdKey, id);
    storage.saveCoreData(deviceMacKey, address);
    storage.saveCoreData(deviceMacWin11Key, address);
    co_return true;
}

QCoro::Task<QString> DeviceIdentity::getDeviceMAC()
{
    if (!m_info)
        co_return QString();
    co_return co_await m_info->adapterAddress();
}
