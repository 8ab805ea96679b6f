/*
 * Checks IpconfigParser::chooseAddress. It reads ipconfig text, follows each physical address line
 * and the description above it, and returns the first address that is not skipped, with dashes
 * turned into colons and the letter case kept. When nothing qualifies it returns an empty string.
 * Recorded outputs are read from files in the test data directory. The inline cases probe the
 * label forms, the skipped address prefixes and how descriptions are cut.
 */
#include "platform/ipconfigparser.h"

#include <QFile>
#include <QTest>

class TestIpconfigParser : public QObject
{
    Q_OBJECT
private slots:
    void recordedOutputs_data();
    void recordedOutputs();
    void inlineCases_data();
    void inlineCases();
};

void TestIpconfigParser::recordedOutputs_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("expected");
    // Each row names a recorded output file and the address expected from it.
    QTest::newRow("hyper-v adapter before the wired one") << "ipconfig_hyperv_first.txt"
                                                          << "3C:52:82:1A:2B:3C";
    QTest::newRow("vmware prefix, bluetooth and tap skipped; wireless keeps its case")
            << "ipconfig_wireless_after_virtual.txt"
            << "8c:f1:12:ab:cd:ef";
    QTest::newRow("only virtual adapters and an empty address, CR LF")
            << "ipconfig_only_virtual_crlf.txt"
            << "";
    QTest::newRow("address before any description") << "ipconfig_address_before_description.txt"
                                                    << "54:E1:AD:0F:9A:3B";
}

void TestIpconfigParser::recordedOutputs()
{
    QFETCH(QString, file);
    QFETCH(QString, expected);
    QFile input(QStringLiteral(QAVORA_TEST_DATA "/platform/") + file);
    QVERIFY(input.open(QIODevice::ReadOnly));
    // The bytes are decoded with the local 8-bit codec, as console output would be.
    QCOMPARE(IpconfigParser::chooseAddress(QString::fromLocal8Bit(input.readAll())), expected);
}

void TestIpconfigParser::inlineCases_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty output") << ""
                                  << "";
    // The abbreviated label is accepted too. The value after the colon becomes 11:22:33:44:55:66.
    QTest::newRow("short label form")
            << "Description: Intel NIC\nPhysical Addr. . : 11-22-33-44-55-66"
            << "11:22:33:44:55:66";
    // Every address except the last starts with a prefix that is skipped, so the last one is
    // returned.
    QTest::newRow("every virtual prefix skipped")
            << "Physical Address: 0a-00-27-01-01-01\nPhysical Address: 00-05-69-01-01-01\n"
               "Physical Address: 00-0C-29-01-01-01\nPhysical Address: 00-03-FF-01-01-01\n"
               "Physical Address: 00-1C-14-01-01-01\nPhysical Address: AC-DE-48-01-01-01\n"
               "Physical Address: 02-50-FA-01-01-01\nPhysical Address: 02-50-FB-01-01-01"
            << "02:50:FB:01:01:01";
    // The description ends at its own next colon, so the word after "Adapter:" is never seen and
    // the address is kept.
    QTest::newRow("description cut at its own colon")
            << "Description . : Adapter: VMware bridge\nPhysical Address . : 10-20-30-40-50-60"
            << "10:20:30:40:50:60";
    // A later description replaces an earlier one. Only the one just before the address decides
    // whether it is skipped.
    QTest::newRow("last description before the address counts")
            << "Description . : WSL bridge\nDescription . : Realtek\n"
               "Physical Address . : 10-20-30-40-50-61"
            << "10:20:30:40:50:61";
    // A line without a colon gives no address, so the result is empty.
    QTest::newRow("label without a colon") << "Physical Address 10-20-30-40-50-62"
                                           << "";
    // The upper-case pair is matched despite its case and leading spaces, and its description gets
    // it skipped. The lower-case pair is then chosen.
    QTest::newRow("labels are matched in any case")
            << "  DESCRIPTION : Loopback Pseudo\n  PHYSICAL ADDRESS : 10-20-30-40-50-63\n"
               "description : ok\nphysical address : 10-20-30-40-50-64"
            << "10:20:30:40:50:64";
}

void TestIpconfigParser::inlineCases()
{
    QFETCH(QString, output);
    QFETCH(QString, expected);
    QCOMPARE(IpconfigParser::chooseAddress(output), expected);
}

QTEST_GUILESS_MAIN(TestIpconfigParser)
#include "tst_ipconfigparser.moc"
