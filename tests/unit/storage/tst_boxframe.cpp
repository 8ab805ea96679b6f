/*
 * Checks BoxFrame's byte format against frames assembled by hand here rather than by the encoder.
 * Each frame is a 4-byte little-endian total length, then a body of a tagged key and, unless it is
 * a deletion, a tagged value, then a little-endian CRC-32 over the length and body. The encode
 * rows compare the encoder's bytes with these hand-built frames. The decode rows feed hand-built
 * or altered frames to the decoder and check its status, error text and fields. The last test
 * chains two encoded frames, using each frame's length as the offset of the next.
 */
#include "storage/boxframe.h"

#include <QTest>
#include <QtEndian>
#include <zlib.h>

namespace {

// Writes value as four little-endian bytes, the width used here for frame lengths, value lengths,
// integer keys and the checksum.
QByteArray le32(quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    return QByteArray(bytes, 4);
}

// A frame put together by hand: length, body, then the CRC-32 of both.
QByteArray handFrame(const QByteArray &body, qint64 lengthOverride = -1)
{
    // The default length counts the whole frame: 4 length bytes, the body and 4 CRC bytes, so a
    // 6-byte body gives 14. An override is written as given, and the CRC still covers it.
    QByteArray frame = le32(lengthOverride >= 0 ? quint32(lengthOverride) : body.size() + 8);
    frame += body;
    // zlib's crc32 seeded with 0 runs over the length and body, but not over the CRC field itself.
    const uLong crc = crc32(0, reinterpret_cast<const Bytef *>(frame.constData()), frame.size());
    return frame + le32(quint32(crc));
}

QByteArray textKey(const QByteArray &utf8)
{
    // Text key field: tag 0x01, one length byte, then the UTF-8 bytes, so "a" becomes 01 01 61.
    return QByteArray(1, '\x01') + char(utf8.size()) + utf8;
}

QByteArray textValue(const QByteArray &utf8)
{
    // Text value field: tag 0x04, then a four-byte length, so a value can be far longer than a
    // key.
    return QByteArray(1, '\x04') + le32(utf8.size()) + utf8;
}

} // namespace

class TstBoxFrame : public QObject
{
    Q_OBJECT

private slots:
    // "123456789" is the standard CRC-32 check input, and 0xCBF43926 is its expected result.
    void checksumIsCrc32() { QCOMPARE(BoxFrame::checksum("123456789"), 0xCBF43926u); }

    void encode_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("expected");

        const int text = int(BoxFrame::Kind::text);
        QTest::newRow("text") << "a" << text << "b" << handFrame(textKey("a") + textValue("b"));
        QTest::newRow("empty value")
                << "key" << text << "" << handFrame(textKey("key") + textValue(""));
        QTest::newRow("utf-8") << "é" << text << "€ü"
                               << handFrame(textKey("\xc3\xa9")
                                            + textValue("\xe2\x82\xac\xc3\xbc"));
        // A deletion frame carries the key and no value field at all, while the null row ends with
        // a single zero tag byte.
        QTest::newRow("deletion") << "gone" << int(BoxFrame::Kind::deletion) << ""
                                  << handFrame(textKey("gone"));
        QTest::newRow("null") << "n" << int(BoxFrame::Kind::null) << ""
                              << handFrame(textKey("n") + QByteArray(1, '\0'));
    }

    void encode()
    {
        QFETCH(QString, key);
        QFETCH(int, kind);
        QFETCH(QString, value);
        QFETCH(QByteArray, expected);

        // The second member marks the value as null; for a deletion no value is passed at all.
        const BoxValue boxValue {value, kind == int(BoxFrame::Kind::null)};
        const QByteArray encoded
                = BoxFrame::encode(BoxFrame::textKeyField(key),
                                   kind == int(BoxFrame::Kind::deletion) ? nullptr : &boxValue);
        // Comparing spaced hex strings makes a failure print the differing bytes side by side.
        QCOMPARE(encoded.toHex(' '), expected.toHex(' '));
    }

    void keyLengthLimit_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("storable");
        QTest::newRow("255 bytes") << QString(255, u'k') << true;
        QTest::newRow("256 bytes") << QString(256, u'k') << false;
        // The limit is on UTF-8 bytes, not characters: 128 two-byte letters make 256 bytes.
        QTest::newRow("128 two-byte letters") << QString(128, u'é') << false;
        QTest::newRow("empty") << QString() << true;
    }

    void keyLengthLimit()
    {
        QFETCH(QString, key);
        QFETCH(bool, storable);
        // textKeyField returns an empty array for a key it cannot store; an empty key still yields
        // a non-empty field.
        QCOMPARE(!BoxFrame::textKeyField(key).isEmpty(), storable);
    }

    void decode_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("integerKey");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("error");

        const int ok = int(BoxFrame::Status::ok);
        const int damaged = int(BoxFrame::Status::damaged);
        const int error = int(BoxFrame::Status::error);
        const int text = int(BoxFrame::Kind::text);
        const int deletion = int(BoxFrame::Kind::deletion);
        const QString notEnough = BoxFrame::notEnoughBytesError;

        // good is 17 bytes: length at 0-3, key field at 4-6, value tag at 7, value length at 8-11,
        // the letter b at 12 and the CRC at 13-16.
        const QByteArray good = handFrame(textKey("a") + textValue("b"));
        QByteArray badCrc = good;
        badCrc[badCrc.size() - 1] = char(badCrc.at(badCrc.size() - 1) ^ 0x5a);
        QByteArray flippedValue = good;
        // Byte 12 is the value's only letter; changing it without recomputing the CRC must be
        // caught as damage.
        flippedValue[12] = 'c';

        QTest::newRow("text frame") << good << ok << false << "a" << text << "b"
                                    << "";
        QTest::newRow("utf-8 frame") << handFrame(textKey("\xc3\xa9") + textValue("\xe2\x82\xac"))
                                     << ok << false << "é" << text << "€"
                                     << "";
        QTest::newRow("deletion frame")
                << handFrame(textKey("a")) << ok << false << "a" << deletion << ""
                << "";
        QTest::newRow("null value") << handFrame(textKey("a") + QByteArray(1, '\0')) << ok << false
                                    << "a" << int(BoxFrame::Kind::null) << ""
                                    << "";
        QTest::newRow("integer key") << handFrame(QByteArray(1, '\0') + le32(7) + textValue("x"))
                                     << ok << true << "" << text << "x"
                                     << "";
        QTest::newRow("nothing left")
                << QByteArray() << int(BoxFrame::Status::end) << false << "" << 0 << ""
                << "";
        QTest::newRow("three bytes")
                << QByteArray("\x11\0\0", 3) << damaged << false << "" << 0 << ""
                << "";
        // 7 is below the 8 bytes that the length and CRC fields take by themselves.
        QTest::newRow("length below 8")
                << (le32(7) + QByteArray(12, '\0')) << damaged << false << "" << 0 << ""
                << "";
        QTest::newRow("length past the end")
                << good.left(good.size() - 1) << damaged << false << "" << 0 << ""
                << "";
        QTest::newRow("bad checksum") << badCrc << damaged << false << "" << 0 << ""
                                      << "";
        QTest::newRow("changed byte") << flippedValue << damaged << false << "" << 0 << ""
                                      << "";
        // Value tag 0x07 is unknown; even with a correct CRC this counts as damaged, unlike the
        // unsupported key tag below.
        QTest::newRow("unknown value type")
                << handFrame(textKey("a") + "\x07xyz") << damaged << false << "" << 0 << ""
                << "";
        // From here on the CRC is right but the body contradicts itself, so decode returns error
        // and names the cause, while damaged rows leave the error text empty.
        QTest::newRow("unsupported key type")
                << handFrame(QByteArray("\x02\x01k", 3) + textValue("v")) << error << false << ""
                << 0 << "" << BoxFrame::unsupportedKeyTypeError;
        QTest::newRow("key longer than frame") << handFrame(QByteArray("\x01\x09k", 3)) << error
                                               << false << "" << 0 << "" << notEnough;
        QTest::newRow("value longer than frame")
                << handFrame(textKey("a") + "\x04" + le32(50) + "abc") << error << false << "" << 0
                << "" << notEnough;
        // Tag 0x00 needs a four-byte integer key, but only two bytes follow.
        QTest::newRow("integer key cut short") << handFrame(QByteArray("\x00\x01\x02", 3)) << error
                                               << false << "" << 0 << "" << notEnough;
        QTest::newRow("empty body")
                << handFrame(QByteArray()) << error << false << "" << 0 << "" << notEnough;
    }

    void decode()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, status);

        BoxFrame frame;
        QString error;
        QCOMPARE(int(BoxFrame::decode(data, 0, &frame, &error)), status);
        QTEST(error, "error");
        // Frame fields are only checked after ok; other rows stop after status and error.
        if (status != int(BoxFrame::Status::ok))
            return;
        // length counts every byte of the frame, CRC included.
        QCOMPARE(frame.length, data.size());
        QTEST(frame.integerKey, "integerKey");
        QTEST(frame.textKey, "key");
        QTEST(int(frame.kind), "kind");
        QTEST(QString::fromUtf8(frame.valueBytes), "value");
    }

    void decodesFramesInSequence()
    {
        const BoxValue one {QStringLiteral("1")};
        const QByteArray data = BoxFrame::encode(BoxFrame::textKeyField(u"one"), &one)
                + BoxFrame::encode(BoxFrame::integerKeyField(9), nullptr);
        BoxFrame frame;
        QCOMPARE(BoxFrame::decode(data, 0, &frame), BoxFrame::Status::ok);
        QCOMPARE(frame.textKey, "one");
        const qsizetype second = frame.length;
        QCOMPARE(BoxFrame::decode(data, second, &frame), BoxFrame::Status::ok);
        QVERIFY(frame.integerKey);
        QCOMPARE(frame.integer, 9u);
        QCOMPARE(frame.kind, BoxFrame::Kind::deletion);
        // Reading exactly at the end of the data gives end, not damaged; only a short leftover, as
        // in the three-byte row, is damage.
        QCOMPARE(BoxFrame::decode(data, second + frame.length, &frame), BoxFrame::Status::end);
    }
};

QTEST_GUILESS_MAIN(TstBoxFrame)
#include "tst_boxframe.moc"
