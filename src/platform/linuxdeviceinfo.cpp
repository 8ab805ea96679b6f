/*
 * Reads the machine identifier from the first listed file that holds any text. It finds the
 * adapter address by scanning the sysfs-style directory at m_netRoot. Entries without a backing
 * device, bridges, tunnels, virtual names, non-Ethernet types and bad or virtual addresses are
 * dropped. The remaining adapter with the lowest interface index wins, with the name breaking
 * ties. adapterAddress completes at once, since the scan runs synchronously.
 */
#include "linuxdeviceinfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <limits>

namespace {

constexpr int etherType = 1; // ARPHRD_ETHER: wired and wireless adapters alike

QString readTrimmed(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // Reads at most 4096 bytes; an unreadable file gives "".
    return QString::fromUtf8(file.read(4096)).trimmed();
}

bool hasVirtualName(const QString &name)
{
    // Only the exact name "lo"; the other tests below are prefixes.
    if (name == QLatin1String("lo"))
        return true;
    // veth pairs, Docker and libvirt interfaces, which some setups back with a device entry.
    static const char *const prefixes[] = {"veth", "docker", "br-", "virbr", "vnet"};
    for (const char *prefix : prefixes) {
        if (name.startsWith(QLatin1String(prefix)))
            return true;
    }
    return false;
}

struct Adapter
{
    int index = 0;
    QString name;
    QString address;
};

} // namespace

LinuxDeviceInfo::LinuxDeviceInfo(QString netRoot, QStringList machineIdFiles)
    : m_netRoot(std::move(netRoot))
    , m_machineIdFiles(std::move(machineIdFiles))
{ }

QString LinuxDeviceInfo::machineId()
{
    // Files are tried in the given order; the first non-empty one wins.
    for (const QString &path : m_machineIdFiles) {
        const QString id = readTrimmed(path);
        if (!id.isEmpty())
            return id;
    }
    return QString();
}

QCoro::Task<QString> LinuxDeviceInfo::adapterAddress()
{
    co_return chooseAdapter(m_netRoot);
}

QString LinuxDeviceInfo::chooseAdapter(const QString &netRoot)
{
    QList<Adapter> adapters;
    const QDir root(netRoot);
    const QStringList names = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    for (const QString &name : names) {
        const QString dir = root.filePath(name);
        // Virtual interfaces (bridges, veth pairs, tunnels, loopback) have no backing device.
        if (!QFileInfo::exists(dir + QStringLiteral("/device")))
            continue;
        if (QFileInfo::exists(dir + QStringLiteral("/bridge"))
            || QFileInfo::exists(dir + QStringLiteral("/tun_flags")) || hasVirtualName(name))
            continue;
        bool typeOk = false;
        if (readTrimmed(dir + QStringLiteral("/type")).toInt(&typeOk) != etherType || !typeOk)
            continue;
        const QString address = readTrimmed(dir + QStringLiteral("/address")).toUpper();
        // 17 characters is six hexadecimal pairs and five colons, as in "AA:BB:CC:DD:EE:FF". An
        // all-zero address is rejected.
        if (address.size() != 17 || address == QLatin1String("00:00:00:00:00:00")
            || DeviceInfo::hasVirtualPrefix(address))
            continue;
        bool indexOk = false;
        int index = readTrimmed(dir + QStringLiteral("/ifindex")).toInt(&indexOk);
        if (!indexOk)
            index = std::numeric_limits<int>::max();
        adapters.append({index, name, address});
    }
    if (adapters.isEmpty())
        return QString();
    const auto first = std::min_element(
            adapters.cbegin(), adapters.cend(), [](const Adapter &a, const Adapter &b) {
                // For example, index 2 beats index 3. Two entries with unreadable indexes are
                // ordered by name.
                return a.index != b.index ? a.index < b.index : a.name < b.name;
            });
    return first->address;
}
