#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "storage/boxvalue.h"

// One frame of a box file: a checksummed record that sets or deletes one key.
//
// Layout (little-endian): uint32 frame length (whole frame, checksum included), uint8 key type
// (0 integer key as uint32, 1 text key as uint8 byte count + UTF-8), then for a value frame a
// uint8 value type (4 text as uint32 byte count + UTF-8, 0 null), and finally the CRC-32 of all
// preceding bytes of the frame. A frame that ends right after its key deletes the key.
struct BoxFrame
{
    enum class Kind { text, null, deletion };
    enum class Status {
        ok, // a frame was decoded
        end, // the data ends exactly here
        damaged, // the data from this offset on is not a valid frame: cut it off
        error, // a checksummed frame with content no writer makes: refuse the data
    };

    static constexpr int maxTextKeyBytes = 255;
    static constexpr int minimumLength = 8;
    static constexpr quint8 integerKeyType = 0;
    static constexpr quint8 textKeyType = 1;
    static constexpr quint8 nullValueType = 0;
    static constexpr quint8 textValueType = 4;

    static const char *const unsupportedKeyTypeError;
    static const char *const notEnoughBytesError;

    bool integerKey = false;
    quint32 integer = 0;
    QString textKey;
    Kind kind = Kind::deletion;
    // The UTF-8 bytes of a text value; a view into the decoded data.
    QByteArrayView valueBytes;
    qsizetype length = 0;

    // Decodes the frame starting at offset. On error, *error gets the error text.
    static Status decode(QByteArrayView data, qsizetype offset, BoxFrame *frame,
                         QString *error = nullptr);

    // The key part of a frame (key type and key). textKeyField gives an empty result when the
    // key has more than maxTextKeyBytes bytes in UTF-8.
    static QByteArray textKeyField(QStringView key);
    static QByteArray integerKeyField(quint32 key);

    // A whole frame for an encoded key: a value frame, or a deletion frame when value is null.
    // An empty result means the frame would not fit its 32-bit length.
    static QByteArray encode(QByteArrayView keyField, const BoxValue *value);

    static quint32 checksum(QByteArrayView bytes);
};
