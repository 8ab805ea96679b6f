/*
 * Encodes and decodes box frames. encode builds a length-prefixed record that ends in a CRC-32,
 * from a prepared key field and an optional value. decode checks the length and checksum before
 * parsing the body with a bounds-checked cursor. decode separates damage, which the caller cuts
 * off, from checksummed frames whose content no writer makes, which it reports as errors with a
 * message. Text values come back as views into the caller's data, so they stay valid only while
 * that data does.
 */
#include "boxframe.h"

#include <QStringEncoder>
#include <QtEndian>
#include <cstring>
#include <limits>
#include <zlib.h>

const char *const BoxFrame::unsupportedKeyTypeError
        = "Unsupported key type. Frame might be corrupted.";
const char *const BoxFrame::notEnoughBytesError = "Not enough bytes available.";

namespace {

quint32 readUint32(const char *at)
{
    return qFromLittleEndian<quint32>(at);
}

void appendUint32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// Reads the body of a frame whose length and checksum are already known to be good.
class BodyReader
{
public:
    BodyReader(const char *begin, const char *end)
        : m_at(begin)
        , m_end(end)
    { }

    bool atEnd() const { return m_at == m_end; }
    bool has(qsizetype count) const { return m_end - m_at >= count; }
    quint8 byte() { return quint8(*m_at++); }
    quint32 uint32()
    {
        const quint32 value = readUint32(m_at);
        m_at += 4;
        return value;
    }
    QByteArrayView bytes(qsizetype count)
    {
        QByteArrayView view(m_at, count);
        m_at += count;
        return view;
    }

private:
    const char *m_at;
    const char *m_end;
};

} // namespace

quint32 BoxFrame::checksum(QByteArrayView bytes)
{
    // crc32_z with a null buffer returns the initial CRC, into which the bytes are then folded.
    uLong crc = crc32_z(0L, Z_NULL, 0);
    crc = crc32_z(crc, reinterpret_cast<const Bytef *>(bytes.data()), size_t(bytes.size()));
    return quint32(crc);
}

BoxFrame::Status BoxFrame::decode(QByteArrayView data, qsizetype offset, BoxFrame *frame,
                                  QString *error)
{
    const qsizetype left = data.size() - offset;
    if (left == 0)
        return Status::end;
    if (left < 4)
        return Status::damaged;
    const char *begin = data.data() + offset;
    const quint32 length = readUint32(begin);
    // Example: a deletion frame for text key "a" is 4 + 1 + 1 + 1 + 4 = 11 bytes. A length below
    // 8, or one that runs past the data, is damage.
    if (length < minimumLength || qsizetype(length) > left)
        return Status::damaged;
    // The checksum is the frame's last 4 bytes and covers everything before it, the length field
    // included.
    const char *checksumAt = begin + length - 4;
    if (checksum(QByteArrayView(begin, length - 4)) != readUint32(checksumAt))
        return Status::damaged;

    auto fail = [error](const char *text) {
        if (error)
            *error = QString::fromLatin1(text);
        return Status::error;
    };

    // The body lies between the length field and the checksum; a frame of exactly 8 bytes has an
    // empty body and fails below with an error.
    BodyReader body(begin + 4, checksumAt);
    if (!body.has(1))
        return fail(notEnoughBytesError);
    const quint8 keyType = body.byte();
    if (keyType == integerKeyType) {
        if (!body.has(4))
            return fail(notEnoughBytesError);
        frame->integerKey = true;
        frame->integer = body.uint32();
        // The other key kind's fields are reset because load reuses one BoxFrame for every frame.
        frame->textKey.clear();
    } else if (keyType == textKeyType) {
        if (!body.has(1))
            return fail(notEnoughBytesError);
        const quint8 keyLength = body.byte();
        if (!body.has(keyLength))
            return fail(notEnoughBytesError);
        frame->integerKey = false;
        frame->integer = 0;
        frame->textKey = QString::fromUtf8(body.bytes(keyLength));
    } else {
        return fail(unsupportedKeyTypeError);
    }

    frame->length = length;
    // Cleared so that a deletion or null frame never keeps the previous frame's value view.
    frame->valueBytes = {};
    if (body.atEnd()) {
        frame->kind = Kind::deletion;
        return Status::ok;
    }
    const quint8 valueType = body.byte();
    if (valueType == nullValueType) {
        frame->kind = Kind::null;
        return Status::ok;
    }
    if (valueType != textValueType)
        return Status::damaged; // a value type this program never writes
    if (!body.has(4))
        return fail(notEnoughBytesError);
    const quint32 valueLength = body.uint32();
    if (!body.has(valueLength))
        return fail(notEnoughBytesError);
    frame->kind = Kind::text;
    frame->valueBytes = body.bytes(valueLength);
    return Status::ok;
}

QByteArray BoxFrame::textKeyField(QStringView key)
{
    // The limit is checked in bytes, not characters: 255 'é' characters take 510 UTF-8 bytes and
    // are refused.
    const QByteArray utf8 = key.toUtf8();
    if (utf8.size() > maxTextKeyBytes)
        return {};
    QByteArray field;
    field.reserve(2 + utf8.size());
    field.append(char(textKeyType));
    // The count fits in one byte because of the check above.
    field.append(char(quint8(utf8.size())));
    field.append(utf8);
    return field;
}

QByteArray BoxFrame::integerKeyField(quint32 key)
{
    QByteArray field;
    field.reserve(5);
    field.append(char(integerKeyType));
    appendUint32(field, key);
    return field;
}

QByteArray BoxFrame::encode(QByteArrayView keyField, const BoxValue *value)
{
    // The value is encoded straight into the frame: for a value of many megabytes a separate
    // UTF-8 copy would cost as much again.
    QStringEncoder utf8(QStringEncoder::Utf8);
    qsizetype valueRoom = 0;
    if (value)
        valueRoom = value->isNull ? 1 : 1 + 4 + utf8.requiredSpace(value->text.size());
    QByteArray frame;
    frame.resize(4 + keyField.size() + valueRoom + 4);

    char *out = frame.data() + 4;
    std::memcpy(out, keyField.data(), size_t(keyField.size()));
    out += keyField.size();
    if (value) {
        if (value->isNull) {
            *out++ = char(nullValueType);
        } else {
            *out++ = char(textValueType);
            char *text = out + 4;
            char *textEnd = utf8.appendToBuffer(text, value->text);
            // The byte count is written after encoding, into the 4 bytes reserved before the text.
            qToLittleEndian(quint32(textEnd - text), out);
            out = textEnd;
        }
    }
    // Adds the 4 checksum bytes: out marks the end of the body, so length covers the whole frame.
    const qsizetype length = out - frame.constData() + 4;
    if (length > qsizetype(std::numeric_limits<quint32>::max()))
        return {};
    frame.resize(length);
    qToLittleEndian(quint32(length), frame.data());
    qToLittleEndian(checksum(QByteArrayView(frame.constData(), length - 4)),
                    frame.data() + length - 4);
    return frame;
}
