/*
 * Tests DataEncodeRepository's Base64-based codec. addSymbol and removeSymbol insert and strip two
 * keys. customEncode splits the Base64 text, puts random filler at the split and appends two
 * alphabet characters that give the split position and the filler length. customDecode undoes this
 * and returns a JSON value, or nullopt on any failure. Readable test keys keep the expected
 * strings plain, while default-constructed codecs repeat the round trips with the built-in keys.
 * encryptString, decryptString and generateXHash are checked through round trips and through the
 * shape of the decrypted hash.
 */
#include "codec/dataencoderepository.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

namespace {

// Keys chosen for readable expectations; the build's own keys are exercised by the round trips.
DataEncodeRepository::Keys testKeys()
{
    // The fields in order are key A, key B, a 62-character alphabet, the multiplier and three
    // separators of one, two and three characters. These are the same sizes that buildKeys
    // requires of the built-in keys.
    return {QStringLiteral("[AAAAAAAAAAA]"),
            QStringLiteral("<BBBBBBBBBBB>"),
            QStringLiteral("Q1w2E3r4T5y6U7i8O9p0AaSsDdFfGgHhJjKkLlZzXxCcVvBbNnMmqWeRtYuIoP"),
            7,
            QStringLiteral("|"),
            QStringLiteral("::"),
            QStringLiteral("-~-")};
}

// A JSON object that serves as the plaintext in the decode tests. Its values are only opaque
// strings.
const QString payload = QStringLiteral(
        R"({"app_device_id":"NGM0YzQ1NDQwMDRi","app_device_mac":"M0M6NTI=","app_type":"windows","version":"1.0.9"})");

} // namespace

class TestDataEncodeRepository : public QObject
{
    Q_OBJECT
private slots:
    void addSymbol_data();
    void addSymbol();
    void removeSymbolRejects_data();
    void removeSymbolRejects();
    void decodeEverySplitAndFiller();
    void encodeRoundTrip();
    void decodeFailures_data();
    void decodeFailures();
    void encryptAndHash();
    void buildKeys();
};

void TestDataEncodeRepository::addSymbol_data()
{
    // Under three characters, only key B is appended. From three to five characters, key A follows
    // the third character and key B is absent. From six characters on, key A follows the third
    // character and key B precedes the last three.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty: key B alone") << ""
                                        << "<BBBBBBBBBBB>";
    QTest::newRow("two characters") << "ab"
                                    << "ab<BBBBBBBBBBB>";
    QTest::newRow("three characters") << "abc"
                                      << "abc[AAAAAAAAAAA]";
    QTest::newRow("five characters: no key B") << "abcde"
                                               << "abc[AAAAAAAAAAA]de";
    QTest::newRow("six characters: keys side by side") << "abcdef"
                                                       << "abc[AAAAAAAAAAA]<BBBBBBBBBBB>def";
    QTest::newRow("long") << "abcdefghij"
                          << "abc[AAAAAAAAAAA]defg<BBBBBBBBBBB>hij";
}

void TestDataEncodeRepository::addSymbol()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const DataEncodeRepository codec(testKeys());
    QCOMPARE(codec.addSymbol(text), expected);
    // removeSymbol must get the original back from every one of these forms, so each row checks
    // the two functions as inverses.
    QCOMPARE(codec.removeSymbol(expected), std::optional<QString>(text));
}

void TestDataEncodeRepository::removeSymbolRejects_data()
{
    QTest::addColumn<QString>("text");
    // Three characters are shorter than the 13 characters of key B on its own.
    QTest::newRow("too short") << "abc";
    // 27 characters fits no form. With one key it would hide 14 characters, too many for a one-key
    // form. With both keys it would hide only one, too few for the two-key form.
    QTest::newRow("length between the forms") << "abc[AAAAAAAAAAA]defghijklmn";
    // Both keys are checked character by character, so a change to the last character of either
    // key is rejected.
    QTest::newRow("key A altered") << "abc[AAAAAAAAAAX]defg<BBBBBBBBBBB>hij";
    QTest::newRow("key B altered") << "abc[AAAAAAAAAAA]defg<BBBBBBBBBBX>hij";
    // 15 characters matches the short form for two characters, but its last 13 characters are not
    // key B.
    QTest::newRow("short form without key B") << "abXBBBBBBBBBBB>";
}

void TestDataEncodeRepository::removeSymbolRejects()
{
    QFETCH(QString, text);
    QCOMPARE(DataEncodeRepository(testKeys()).removeSymbol(text), std::nullopt);
}

// Builds every encoded form by hand, so every split position and filler length is decoded.
void TestDataEncodeRepository::decodeEverySplitAndFiller()
{
    const DataEncodeRepository codec(testKeys());
    const QString alphabet = codec.keys().alphabet;
    const QString base = codec.base64EncodeString(payload);
    const QJsonValue expected = QJsonDocument::fromJson(payload.toUtf8()).object();
    // The split runs from 2 to 43 and the filler from 0 to 61. These are the ranges
    // encodeRoundTrip requires of customEncode, and 61 is the last alphabet index, since each
    // number is written as one alphabet character.
    for (int split = 2; split <= 43; ++split) {
        for (int filler = 0; filler <= 61; ++filler) {
            // The layout is the Base64 head up to split, then filler of that length, then the rest
            // of the Base64, then the alphabet characters at indexes split and filler. For
            // example, split 5 with filler 0 is the plain Base64 with two characters appended.
            const QString encoded = base.left(split) + codec.randomString(filler) + base.mid(split)
                    + alphabet.at(split) + alphabet.at(filler);
            const std::optional<QJsonValue> decoded = codec.customDecode(encoded);
            QVERIFY2(decoded && *decoded == expected,
                     qPrintable(QStringLiteral("split %1 filler %2").arg(split).arg(filler)));
        }
    }
}

void TestDataEncodeRepository::encodeRoundTrip()
{
    // The same checks run once with the readable test keys and once with the built-in keys.
    for (const DataEncodeRepository &codec :
         {DataEncodeRepository(testKeys()), DataEncodeRepository()}) {
        const QString base = codec.base64EncodeString(payload);
        const QJsonValue expected = QJsonDocument::fromJson(payload.toUtf8()).object();
        QSet<QString> seen;
        for (int i = 0; i < 500; ++i) {
            const QString encoded = codec.customEncode(payload);
            const int split = int(codec.keys().alphabet.indexOf(encoded.at(encoded.size() - 2)));
            const int filler = int(codec.keys().alphabet.indexOf(encoded.at(encoded.size() - 1)));
            QVERIFY(split >= 2 && split <= 43);
            QVERIFY(filler >= 0 && filler <= 61);
            // The encoded text is the Base64 plus the filler plus the two trailing index
            // characters, so filler 10 adds 12 characters.
            QCOMPARE(encoded.size(), base.size() + filler + 2);
            // Removing the filler between split and split+filler, and also the two trailing
            // characters, must leave exactly the Base64.
            QCOMPARE(encoded.left(split) + encoded.mid(split + filler, base.size() - split), base);
            QCOMPARE(codec.customDecode(encoded), std::optional<QJsonValue>(expected));
            seen.insert(encoded);
        }
        QVERIFY(seen.size() > 450); // random split, filler length and filler characters
    }
    // Non-ASCII text survives as UTF-8.
    const DataEncodeRepository codec;
    const QString text
            = QStringLiteral(R"({"playlist_name":"Fußball – Ελληνικά – 日本","x":"0123456789"})");
    QCOMPARE(codec.customDecode(codec.customEncode(text)),
             std::optional<QJsonValue>(QJsonDocument::fromJson(text.toUtf8()).object()));
    // Too short to split.
    QCOMPARE(codec.customEncode(QString()), QString());
}

void TestDataEncodeRepository::decodeFailures_data()
{
    const DataEncodeRepository codec(testKeys());
    const QString alphabet = codec.keys().alphabet;
    const QString base = codec.base64EncodeString(payload);
    QTest::addColumn<QString>("encoded");
    QTest::newRow("empty") << "";
    QTest::newRow("one character") << "Q";
    // '=' is not an alphabet character, so the split position cannot be read.
    QTest::newRow("position character outside the alphabet") << base + "=" + alphabet.at(0);
    // The last character '+' is not in the alphabet, so the filler length cannot be read.
    QTest::newRow("filler character outside the alphabet") << base + alphabet.at(5) + "+";
    // Split 0 leaves nothing before the filler.
    QTest::newRow("empty head") << base + alphabet.at(0) + alphabet.at(0);
    // The body has 63 characters: a head of 2 plus filler of 61 uses all of them, so nothing is
    // left after the filler.
    QTest::newRow("empty tail") << base.left(63) + alphabet.at(2) + alphabet.at(61);
    QTest::newRow("positions beyond the body")
            << QStringLiteral("abcdef") + alphabet.at(4) + alphabet.at(40);
    QTest::newRow("broken base64")
            << base.left(10) + "!!" + base.mid(12) + alphabet.at(5) + alphabet.at(0);
    // This decodes as Base64, but the text is not JSON, so the result is still nullopt.
    QTest::newRow("not json") << codec.base64EncodeString("this is not json at all, not even close")
                    + alphabet.at(5) + alphabet.at(0);
}

void TestDataEncodeRepository::decodeFailures()
{
    QFETCH(QString, encoded);
    QCOMPARE(DataEncodeRepository(testKeys()).customDecode(encoded), std::nullopt);
}

void TestDataEncodeRepository::encryptAndHash()
{
    const DataEncodeRepository codec(testKeys());
    const QString time = QStringLiteral("1765000000123");
    // The round trip includes the empty string and a two-character text.
    for (const QString &text : {QString(), QStringLiteral("ab"), QStringLiteral("device-4c4c4544")})
        QCOMPARE(codec.decryptString(codec.encryptString(text)), std::optional<QString>(text));

    // The same device and time give the same hash, while changing one digit of the time or one
    // letter of the device changes it.
    const QString hash = codec.generateXHash(QStringLiteral("device"), time);
    QCOMPARE(codec.generateXHash(QStringLiteral("device"), time), hash);
    QVERIFY(codec.generateXHash(QStringLiteral("device"), QStringLiteral("1765000000124")) != hash);
    QVERIFY(codec.generateXHash(QStringLiteral("devicf"), time) != hash);
    const std::optional<QString> inner = codec.decryptString(hash);
    QVERIFY(inner);
    // The decrypted hash is 128 lower-case hex digits followed by the time text unchanged.
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{128}1765000000123$"))
                    .match(*inner)
                    .hasMatch());

    // Without a time the current one is used.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const std::optional<QString> now
            = codec.decryptString(codec.generateXHash(QStringLiteral("d")));
    QVERIFY(now);
    // mid(128) skips the hex digest and reads the time that follows it.
    const qint64 stamped = now->mid(128).toLongLong();
    // The time must lie between the readings taken before and after the call, so it is the current
    // time in milliseconds.
    QVERIFY(stamped >= before && stamped <= QDateTime::currentMSecsSinceEpoch());
}

void TestDataEncodeRepository::buildKeys()
{
    const DataEncodeRepository codec;
    const DataEncodeRepository::Keys &keys = codec.keys();
    QCOMPARE(keys.keyA.size(), 13);
    QCOMPARE(keys.keyB.size(), 13);
    QCOMPARE(keys.alphabet.size(), 62);
    // The alphabet has 62 distinct characters, each a digit or an ASCII letter, so it holds every
    // digit and every upper- and lower-case letter exactly once.
    QCOMPARE(QSet<QChar>(keys.alphabet.cbegin(), keys.alphabet.cend()).size(), 62);
    for (QChar c : keys.alphabet)
        QVERIFY(c.isDigit() || (c.toLatin1() >= 'a' && c.toLatin1() <= 'z')
                || (c.toLatin1() >= 'A' && c.toLatin1() <= 'Z'));
    QCOMPARE(keys.separator1.size(), 1);
    QCOMPARE(keys.separator2.size(), 2);
    QCOMPARE(keys.separator3.size(), 3);
    QVERIFY(keys.multiplier > 0);
}

QTEST_GUILESS_MAIN(TestDataEncodeRepository)
#include "tst_dataencoderepository.moc"
