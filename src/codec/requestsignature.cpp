/*
 * Builds the six signature headers from one device id and time, and checks a received set by
 * rebuilding it. verify takes the device id from the decrypted x-token-3 value and the time from
 * the decrypted x-token-2 value, then calls headers with them and compares every header. Both
 * sides must therefore use the same codec keys, app type and app version.
 */
#include "requestsignature.h"

namespace {

// Length of the hash at the start of the decrypted x-token-2 value; whatever follows it is the
// time.
constexpr int digestLength = 128; // SHA-512 in hexadecimal

// Compares without stopping at the first difference, so timing tells nothing about a header.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    // Differences are ORed together over every byte, so the loop always runs the full length.
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return difference == 0;
}

} // namespace

QList<RequestSignature::Header>
RequestSignature::headers(const DataEncodeRepository &codec, const QString &deviceId,
                          const QString &appType, const QString &appVersion, const QString &time)
{
    const DataEncodeRepository::Keys &keys = codec.keys();
    const QString version = appType + keys.separator1 + appVersion;
    // The time multiplied by the key multiplier, e.g. time "1000" with multiplier 3 gives "3000";
    // text that is not a number reads as 0.
    const QString scaledTime = QString::number(time.toLongLong() * keys.multiplier);
    auto header = [](const char *name, const QString &value) {
        return Header(QByteArray(name), value.toLatin1());
    };
    return {
            header("X-Gc-Token", codec.generateXHash(deviceId + time + scaledTime, time)),
            header("x-hash", codec.generateXHash(deviceId + keys.separator3 + version, time)),
            header("x-hash-2",
                   codec.generateXHash(
                           deviceId + keys.separator3 + version + keys.separator2 + time, time)),
            header("x-token", codec.generateXHash(deviceId + time, time)),
            header("x-token-2", codec.generateXHash(deviceId, time)),
            header("x-token-3", codec.encryptString(deviceId)),
    };
}

std::optional<RequestSignature::Signer>
RequestSignature::verify(const DataEncodeRepository &codec,
                         const QHash<QByteArray, QByteArray> &lowerCaseHeaders,
                         const QString &appType, const QString &appVersion)
{
    const std::optional<QString> deviceId
            = codec.decryptString(QString::fromLatin1(lowerCaseHeaders.value("x-token-3")));
    const std::optional<QString> hashAndTime
            = codec.decryptString(QString::fromLatin1(lowerCaseHeaders.value("x-token-2")));
    // A value of 128 characters or fewer has no time part, so this also rejects an empty time.
    if (!deviceId || !hashAndTime || hashAndTime->size() <= digestLength)
        return std::nullopt;
    const QString time = hashAndTime->mid(digestLength);
    if (time.size() > 15)
        return std::nullopt;
    for (QChar c : time) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    const QList<Header> expected = headers(codec, *deviceId, appType, appVersion, time);
    bool allMatch = true;
    // Names such as "X-Gc-Token" are lowered to match the map's keys. Every header is compared,
    // even after a mismatch.
    for (const Header &header : expected)
        allMatch &= sameBytes(lowerCaseHeaders.value(header.first.toLower()), header.second);
    if (!allMatch)
        return std::nullopt;
    return Signer {*deviceId, time.toLongLong()};
}
