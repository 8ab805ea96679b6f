/*
 * Checks LinuxDeviceInfo on a fake /sys/class/net tree built in a temporary directory, and checks
 * its machine-id lookup over a list of candidate files. For each FakeInterface, makeTree writes
 * ifindex, type and address files, and optionally a device directory and a marker directory.
 * chooseAdapter reads these from whatever root it is given. The rows expect the upper-cased
 * address of the qualifying interface with the lowest index, or an empty string.
 */
#include "platform/linuxdeviceinfo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One interface of a fake /sys/class/net tree.
struct FakeInterface
{
    QString name;
    // Written to ifindex. Among the qualifying interfaces, the lowest value is chosen.
    int index = 0;
    QString address;
    // Creates a device subdirectory. In these rows no interface without one is ever chosen.
    bool device = true;
    // Written to type. Only type 1 is chosen in these rows, and the type-32 row shows other types
    // being skipped.
    int type = 1;
    QString marker; // "bridge" or "tun_flags" for those kinds
};

// QVERIFY in a helper returns only from the helper on failure. QTest still records the failure,
// and the test fails when it ends.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

void makeTree(const QString &root, const QList<FakeInterface> &interfaces)
{
    for (const FakeInterface &interface : interfaces) {
        const QString dir = root + QLatin1Char('/') + interface.name;
        QVERIFY(QDir().mkpath(dir));
        // Each value ends in a newline, as sysfs files do, so the reader must trim it.
        writeFile(dir + "/ifindex", QByteArray::number(interface.index) + "\n");
        writeFile(dir + "/type", QByteArray::number(interface.type) + "\n");
        writeFile(dir + "/address", interface.address.toLatin1() + "\n");
        if (interface.device)
            QVERIFY(QDir().mkpath(dir + "/device"));
        if (!interface.marker.isEmpty())
            QVERIFY(QDir().mkpath(dir + QLatin1Char('/') + interface.marker));
    }
}

} // namespace

// Registers the list type so it can serve as a QTest data column.
Q_DECLARE_METATYPE(QList<FakeInterface>)

class TestLinuxDeviceInfo : public QObject
{
    Q_OBJECT
private slots:
    void chooseAdapter_data();
    void chooseAdapter();
    void machineId();
};

void TestLinuxDeviceInfo::chooseAdapter_data()
{
    QTest::addColumn<QList<FakeInterface>>("interfaces");
    QTest::addColumn<QString>("expected");

    const FakeInterface loopback {"lo", 1, "00:00:00:00:00:00", false, 772};
    const FakeInterface docker {"docker0", 4, "02:42:ac:11:00:01", false, 1, "bridge"};
    const FakeInterface veth {"veth9a1b2c", 6, "3a:11:22:33:44:55", false};
    const FakeInterface tunnel {"tun0", 7, "", false, 65534, "tun_flags"};
    const FakeInterface libvirt {"virbr0", 8, "52:54:00:aa:bb:cc", true, 1, "bridge"};
    const FakeInterface wired {"enp3s0", 3, "3c:52:82:1a:2b:3c"};
    const FakeInterface wireless {"wlp2s0", 2, "8c:f1:12:ab:cd:ef"};
    const FakeInterface vmware {"ens33", 1, "00:0c:29:6b:8a:11"};

    QTest::newRow("empty tree") << QList<FakeInterface> {} << "";
    QTest::newRow("only virtual interfaces")
            << QList<FakeInterface> {loopback, docker, veth, tunnel, libvirt} << "";
    // wlp2s0 has index 2 and beats enp3s0 with index 3, even though it is listed later. The
    // lower-case address comes back upper-cased.
    QTest::newRow("lowest interface index wins, upper case")
            << QList<FakeInterface> {loopback, docker, wired, wireless, veth}
            << "8C:F1:12:AB:CD:EF";
    // ens33 has the lowest index, but its address prefix gets it skipped.
    QTest::newRow("virtual-machine prefix skipped")
            << QList<FakeInterface> {vmware, wired} << "3C:52:82:1A:2B:3C";
    QTest::newRow("non-ethernet type skipped")
            << QList<FakeInterface> {FakeInterface {"ib0", 1, "80:00:02:08:fe:80", true, 32}, wired}
            << "3C:52:82:1A:2B:3C";
    // An all-zero address and an unparseable one are both skipped, despite their lower indices.
    QTest::newRow("zero and malformed addresses skipped")
            << QList<FakeInterface> {FakeInterface {"eth0", 1, "00:00:00:00:00:00"},
                                     FakeInterface {"eth1", 2, "garbage"}, wired}
            << "3C:52:82:1A:2B:3C";
}

void TestLinuxDeviceInfo::chooseAdapter()
{
    QFETCH(QList<FakeInterface>, interfaces);
    QFETCH(QString, expected);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    makeTree(root.path(), interfaces);
    QCOMPARE(LinuxDeviceInfo::chooseAdapter(root.path()), expected);
}

void TestLinuxDeviceInfo::machineId()
{
    QTemporaryDir root;
    const QString empty = root.filePath("empty-id");
    const QString second = root.filePath("dbus-id");
    writeFile(empty, "\n");
    writeFile(second, "4c4c4544004b3510805ac4c04f4e3332\n");
    // Candidates are tried in order. The missing file and the one holding only a newline are
    // passed over, and the first non-empty content is returned without its newline.
    LinuxDeviceInfo info(root.path(), {root.filePath("missing"), empty, second});
    QCOMPARE(info.machineId(), QStringLiteral("4c4c4544004b3510805ac4c04f4e3332"));
    // When no candidate yields a value, the result is an empty QString.
    LinuxDeviceInfo none(root.path(), {root.filePath("missing")});
    QCOMPARE(none.machineId(), QString());
}

QTEST_GUILESS_MAIN(TestLinuxDeviceInfo)
#include "tst_linuxdeviceinfo.moc"
