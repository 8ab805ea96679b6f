/*
 * Tests DeviceIdentity against a fake DeviceInfo that counts how often the machine id and the
 * adapter address are read. Each test gets a fresh temporary storage home with core storage opened
 * and empty process values, so stored values can only come from the test's own earlier call. The
 * checks cover what getDeviceId() publishes in processValues(), what it writes to core storage,
 * and when it asks the system again.
 */
#include "account/deviceidentity.h"
#include "core/processvalues.h"
#include "core/serviceregistry.h"
#include "storage/boxstore.h"
#include "storage/storagerepository.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

class FakeDeviceInfo : public DeviceInfo
{
public:
    QString id;
    QString address;
    int idReads = 0;
    int addressReads = 0;

    QString machineId() override
    {
        ++idReads;
        return id;
    }
    QCoro::Task<QString> adapterAddress() override
    {
        ++addressReads;
        const QString copy = address; // g++ 12 moves from a member named in co_return
        co_return copy;
    }
};

} // namespace

class TestDeviceIdentity : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void computedOnceAndKept();
    void emptyValuesComputedAgain();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestDeviceIdentity::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    BoxStore::setHome(m_dir->path());
    ServiceRegistry::instance().registerType<StorageRepository>();
    QVERIFY(QCoro::waitFor(service<StorageRepository>().initCoreStorage()));
    // Process-wide values outlive each test, so they are cleared here.
    processValues() = ProcessValues();
}

void TestDeviceIdentity::cleanup()
{
    ServiceRegistry::instance().reset();
    // Boxes are closed before the temporary directory that holds them is removed.
    BoxStore::closeAll();
    m_dir.reset();
}

void TestDeviceIdentity::computedOnceAndKept()
{
    auto info = std::make_shared<FakeDeviceInfo>();
    info->id = "{6F9619FF-8B86-D011-B42D-00C04FC964FF}";
    info->address = "3C:52:82:1A:2B:3C";
    DeviceIdentity identity(info);
    QVERIFY(QCoro::waitFor(identity.getDeviceId()));
    // The braces around the machine id are not kept in the published id.
    QCOMPARE(processValues().deviceId, QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF"));
    QCOMPARE(processValues().deviceMac, info->address);
    QCOMPARE(processValues().deviceMacWin11, info->address);
    StorageRepository &storage = service<StorageRepository>();
    QCOMPARE(storage.getCoreData("device-id"),
             QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF"));
    QCOMPARE(storage.getCoreData("device-mac-win11"), info->address);

    // A second start reads the stored values and asks the system nothing.
    processValues() = ProcessValues();
    info->address = "AA:AA:AA:AA:AA:AA";
    QVERIFY(QCoro::waitFor(identity.getDeviceId()));
    // One read of each across both calls: the second call used the stored values, so the changed
    // address never reached processValues().
    QCOMPARE(info->addressReads, 1);
    QCOMPARE(info->idReads, 1);
    QCOMPARE(processValues().deviceMac, QStringLiteral("3C:52:82:1A:2B:3C"));
}

void TestDeviceIdentity::emptyValuesComputedAgain()
{
    auto info = std::make_shared<FakeDeviceInfo>();
    info->id = "4c4c4544004b3510805ac4c04f4e3332";
    DeviceIdentity identity(info);
    QVERIFY(QCoro::waitFor(identity.getDeviceId()));
    QCOMPARE(processValues().deviceMac, QString());
    // Even read with a default of "unset", the stored MAC comes back empty.
    QCOMPARE(service<StorageRepository>().getCoreData("device-mac", "unset"), QString());

    info->address = "8C:F1:12:AB:CD:EF";
    QVERIFY(QCoro::waitFor(identity.getDeviceId()));
    // The address is read a second time, because an empty kept value does not count as already
    // computed.
    QCOMPARE(info->addressReads, 2);
    QCOMPARE(processValues().deviceMac, info->address);
    QCOMPARE(service<StorageRepository>().getCoreData("device-mac"), info->address);
}

QTEST_GUILESS_MAIN(TestDeviceIdentity)
#include "tst_deviceidentity.moc"
