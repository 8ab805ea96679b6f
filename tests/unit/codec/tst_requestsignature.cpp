/*
 * Tests RequestSignature. It turns a device id, platform, version and millisecond time into six
 * named headers signed with a DataEncodeRepository, and it verifies such headers back into the
 * signer's device id and time. headerMaterial rebuilds two header values from the keys to fix how
 * they are derived. verify_data takes one genuine header set and breaks it in one way per row, so
 * only the untouched set may be accepted.
 */
#include "codec/requestsignature.h"

#include <QTest>

namespace {

// verify is handed header names in lower case here, so this map mirrors that form.
QHash<QByteArray, QByteArray> lowerCased(const QList<RequestSignature::Header> &headers)
{
    QHash<QByteArray, QByteArray> map;
    for (const RequestSignature::Header &header : headers)
        map.insert(header.first.toLower(), header.second);
    return map;
}

// The device id and millisecond stamp that both the header test and the verify test sign.
const QString device = QStringLiteral("4C4C4544-004B-3510-805A-C4C04F4E3332");
const QString stamp = QStringLiteral("1765000000123");

} // namespace

class TestRequestSignature : public QObject
{
    Q_OBJECT
private slots:
    void headerMaterial();
    void verify_data();
    void verify();
};

void TestRequestSignature::headerMaterial()
{
    const DataEncodeRepository codec;
    const DataEncodeRepository::Keys &keys = codec.keys();
    const QList<RequestSignature::Header> headers = RequestSignature::headers(
            codec, device, QStringLiteral("windows"), QStringLiteral("1.2.0"), stamp);
    QCOMPARE(headers.size(), 6);
    const QList<QByteArray> names
            = {"X-Gc-Token", "x-hash", "x-hash-2", "x-token", "x-token-2", "x-token-3"};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(headers.at(i).first, names.at(i));
    // X-Gc-Token hashes the device id, the stamp and the stamp times the multiplier, all as
    // decimal text. With a multiplier of 7, the last part would be 12355000000861.
    const QString scaled = QString::number(1765000000123LL * keys.multiplier);
    QCOMPARE(headers.at(0).second, codec.generateXHash(device + stamp + scaled, stamp).toLatin1());
    // x-hash-2 signs, in this order, the device, separator3, platform plus separator1 plus
    // version, separator2 and the stamp.
    const QString version = QStringLiteral("windows") + keys.separator1 + QStringLiteral("1.2.0");
    QCOMPARE(
            headers.at(2).second,
            codec.generateXHash(device + keys.separator3 + version + keys.separator2 + stamp, stamp)
                    .toLatin1());

    // An empty device id still gives six headers; x-token-3 is then the encoded key B.
    const QList<RequestSignature::Header> anonymous = RequestSignature::headers(
            codec, QString(), QStringLiteral("windows"), QStringLiteral("1.2.0"), stamp);
    QCOMPARE(anonymous.size(), 6);
    QCOMPARE(anonymous.at(5).second,
             codec.addSymbol(codec.base64EncodeString(keys.keyB)).toLatin1());
}

void TestRequestSignature::verify_data()
{
    const DataEncodeRepository codec;
    const QList<RequestSignature::Header> good = RequestSignature::headers(
            codec, device, QStringLiteral("windows"), QStringLiteral("1.2.0"), stamp);
    QTest::addColumn<QHash<QByteArray, QByteArray>>("headers");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("genuine") << lowerCased(good) << "1.2.0" << true;
    // The headers are signed for 1.2.0 and must fail when verify is told 1.2.1, so the version is
    // part of what is checked.
    QTest::newRow("other version in the body") << lowerCased(good) << "1.2.1" << false;
    // For each of the six headers, one row drops that header and another changes one byte of its
    // value.
    for (int i = 0; i < 6; ++i) {
        QHash<QByteArray, QByteArray> missing = lowerCased(good);
        missing.remove(good.at(i).first.toLower());
        QTest::addRow("without %s", good.at(i).first.constData()) << missing << "1.2.0" << false;
        QHash<QByteArray, QByteArray> altered = lowerCased(good);
        QByteArray &value = altered[good.at(i).first.toLower()];
        // The middle byte becomes 'B' if it was 'A' and 'A' otherwise, so it always differs from
        // the original.
        value[value.size() / 2] = value.at(value.size() / 2) == 'A' ? 'B' : 'A';
        QTest::addRow("altered %s", good.at(i).first.constData()) << altered << "1.2.0" << false;
    }
    // A forger who changes the device id must re-sign every header, which needs the keys.
    QHash<QByteArray, QByteArray> otherDevice = lowerCased(good);
    otherDevice["x-token-3"] = codec.encryptString(QStringLiteral("another-device")).toLatin1();
    QTest::newRow("device id swapped") << otherDevice << "1.2.0" << false;
    // This codec uses the same alphabet but other keys and multiplier 3, so only the key material
    // differs from the built-in keys.
    const DataEncodeRepository foreign({QStringLiteral("0123456789abc"),
                                        QStringLiteral("0123456789xyz"), codec.keys().alphabet, 3,
                                        "|", "::", "-~-"});
    QTest::newRow("signed with other keys")
            << lowerCased(RequestSignature::headers(foreign, device, "windows", "1.2.0", stamp))
            << "1.2.0" << false;
    QTest::newRow("no headers") << QHash<QByteArray, QByteArray>() << "1.2.0" << false;
}

void TestRequestSignature::verify()
{
    using HeaderMap = QHash<QByteArray, QByteArray>;
    QFETCH(HeaderMap, headers);
    QFETCH(QString, version);
    QFETCH(bool, accepted);
    const std::optional<RequestSignature::Signer> signer = RequestSignature::verify(
            DataEncodeRepository(), headers, QStringLiteral("windows"), version);
    // Only accepted rows also check that the device id and time are read back out of the headers.
    QCOMPARE(signer.has_value(), accepted);
    if (accepted) {
        QCOMPARE(signer->deviceId, device);
        QCOMPARE(signer->timeMs, 1765000000123LL);
    }
}

QTEST_GUILESS_MAIN(TestRequestSignature)
#include "tst_requestsignature.moc"
