/*
 * Provides reversible text encodings driven by a set of keys, plus a hash built on them.
 * customEncode splices a random filler run into the base64 of the text and appends two alphabet
 * letters that record where the run starts and how long it is; customDecode undoes this and reads
 * the result as JSON. encryptString and decryptString wrap text in keyA/keyB markers around a
 * base64 layer. generateXHash encrypts text plus a time, hashes it, and encrypts the hex digest
 * with the time. The keys come from Settings by default or are passed in.
 */
#include "dataencoderepository.h"

#include "qavora/settings.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

namespace {

constexpr int keyLength = 13;
constexpr int minimumSplit = 2;
constexpr int splitSpread = 42; // the split position is 2..43
constexpr int fillerSpread = 62; // the filler run is 0..61 characters

// Accepts an object, an array or a single scalar; a scalar such as 42 is read by wrapping it as
// "[42]" and taking the only element.
std::optional<QJsonValue> parseJson(const QByteArray &utf8)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(utf8, &error);
    if (error.error == QJsonParseError::NoError) {
        if (document.isObject())
            return QJsonValue(document.object());
        return QJsonValue(document.array());
    }
    // A bare scalar: read it as the only element of an array.
    const QJsonDocument wrapped = QJsonDocument::fromJson("[" + utf8 + "]", &error);
    if (error.error != QJsonParseError::NoError || !wrapped.isArray()
        || wrapped.array().size() != 1)
        return std::nullopt;
    return wrapped.array().first();
}

} // namespace

DataEncodeRepository::DataEncodeRepository()
    : DataEncodeRepository(Keys {
            QString::fromLatin1(Settings::keyA),
            QString::fromLatin1(Settings::keyB),
            QString::fromLatin1(Settings::alphabet),
            Settings::hashMultiplier,
            QString::fromLatin1(Settings::separator1),
            QString::fromLatin1(Settings::separator2),
            QString::fromLatin1(Settings::separator3),
    })
{ }

DataEncodeRepository::DataEncodeRepository(Keys keys)
    : m_keys(std::move(keys))
{ }

QString DataEncodeRepository::customEncode(const QString &text) const
{
    const QString base = base64EncodeString(text);
    // For example, an 8-character base with split 3 and filler 2 gives the first 3 characters, 2
    // random letters, the remaining 5, then alphabet[3] and alphabet[2]. The alphabet must have at
    // least 62 letters so that both indexes exist, and a base shorter than the drawn split gives
    // an empty string.
    const int split = minimumSplit + int(QRandomGenerator::global()->bounded(splitSpread));
    const int filler = int(QRandomGenerator::global()->bounded(fillerSpread));
    if (base.size() < split || m_keys.alphabet.size() < fillerSpread)
        return QString();
    QString encoded;
    encoded.reserve(base.size() + filler + 2);
    encoded += QStringView(base).left(split);
    encoded += randomString(filler);
    encoded += QStringView(base).mid(split);
    encoded += m_keys.alphabet.at(split);
    encoded += m_keys.alphabet.at(filler);
    return encoded;
}

std::optional<QJsonValue> DataEncodeRepository::customDecode(const QString &text) const
{
    const qsizetype length = text.size();
    if (length < 2)
        return std::nullopt;
    // The last two letters give split and filler as alphabet indexes. The filler run between head
    // and tail is cut out, and what is left must be strict base64 holding JSON.
    const qsizetype split = m_keys.alphabet.indexOf(text.at(length - 2));
    const qsizetype filler = m_keys.alphabet.indexOf(text.at(length - 1));
    if (split < 0 || filler < 0)
        return std::nullopt;
    const QStringView body = QStringView(text).left(length - 2);
    if (split + filler > body.size())
        return std::nullopt;
    const QStringView head = body.left(split);
    const QStringView tail = body.mid(split + filler);
    if (head.isEmpty() || tail.isEmpty())
        return std::nullopt;
    const QByteArray base = head.toLatin1() + tail.toLatin1();
    const QByteArray::FromBase64Result decoded
            = QByteArray::fromBase64Encoding(base, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return parseJson(*decoded);
}

QString DataEncodeRepository::randomString(int count) const
{
    QString result;
    if (count <= 0 || m_keys.alphabet.isEmpty())
        return result;
    result.reserve(count);
    for (int i = 0; i < count; ++i)
        result += m_keys.alphabet.at(
                QRandomGenerator::global()->bounded(int(m_keys.alphabet.size())));
    return result;
}

// For example, "ab" gives "ab"+keyB, "abcd" gives "abc"+keyA+"d", and "abcdefg" gives
// "abc"+keyA+"d"+keyB+"efg".
QString DataEncodeRepository::addSymbol(const QString &text) const
{
    const qsizetype length = text.size();
    if (length < 3)
        return text + m_keys.keyB;
    if (length < 6)
        return text.left(3) + m_keys.keyA + text.mid(3);
    return text.left(3) + m_keys.keyA + text.mid(3, length - 6) + m_keys.keyB + text.right(3);
}

// The case is chosen by length: at least 6+|keyA|+|keyB| means both markers, 3+|keyA| to 5+|keyA|
// means keyA only, and |keyB| to 2+|keyB| means keyB only. The cases are tried in that order. A
// marker missing from its place, or a length in no range, gives nothing.
std::optional<QString> DataEncodeRepository::removeSymbol(const QString &text) const
{
    const qsizetype keyA = m_keys.keyA.size();
    const qsizetype keyB = m_keys.keyB.size();
    const qsizetype length = text.size();
    if (length >= 6 + keyA + keyB) {
        if (QStringView(text).mid(3, keyA) != m_keys.keyA
            || QStringView(text).mid(length - 3 - keyB, keyB) != m_keys.keyB)
            return std::nullopt;
        return text.left(3) + text.mid(3 + keyA, length - 6 - keyA - keyB) + text.right(3);
    }
    if (length >= 3 + keyA && length < 6 + keyA) {
        if (QStringView(text).mid(3, keyA) != m_keys.keyA)
            return std::nullopt;
        return text.left(3) + text.mid(3 + keyA);
    }
    if (length >= keyB && length < 3 + keyB) {
        if (!text.endsWith(m_keys.keyB))
            return std::nullopt;
        return text.left(length - keyB);
    }
    return std::nullopt;
}

QString DataEncodeRepository::base64EncodeString(const QString &text) const
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

QString DataEncodeRepository::encryptString(const QString &text) const
{
    // Adds markers to the plain text, base64-encodes the result, then adds markers again to the
    // base64 text; decryptString peels the layers in reverse order.
    return addSymbol(base64EncodeString(addSymbol(text)));
}

std::optional<QString> DataEncodeRepository::decryptString(const QString &text) const
{
    const std::optional<QString> outer = removeSymbol(text);
    if (!outer)
        return std::nullopt;
    const QByteArray::FromBase64Result decoded = QByteArray::fromBase64Encoding(
            outer->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return removeSymbol(QString::fromUtf8(*decoded));
}

QString DataEncodeRepository::generateXHash(const QString &text, QString time) const
{
    // With no time given, the current epoch milliseconds are used. The time is appended both
    // before hashing and to the digest, so the result carries it.
    if (time.isEmpty())
        time = QString::number(QDateTime::currentMSecsSinceEpoch());
    const QString material = encryptString(text + time);
    // A SHA-512 hex digest is 128 characters long, so the final encryptString always takes the
    // branch that adds both markers.
    const QString digest = QString::fromLatin1(
            QCryptographicHash::hash(material.toUtf8(), QCryptographicHash::Sha512).toHex());
    return encryptString(digest + time);
}
