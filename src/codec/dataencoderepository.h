#pragma once

#include <QJsonValue>
#include <QString>
#include <optional>

// Payload encoding and signature hashing shared by the application and its back end. Both ends
// must be built with the same keys, alphabet, multiplier and separators (build settings).
class DataEncodeRepository
{
public:
    struct Keys
    {
        QString keyA;
        QString keyB;
        QString alphabet;
        qint64 multiplier = 1;
        QString separator1;
        QString separator2;
        QString separator3;
    };

    // Uses the build settings.
    DataEncodeRepository();
    explicit DataEncodeRepository(Keys keys);

    const Keys &keys() const { return m_keys; }

    // Base64 of the text with a random filler run inserted; the empty text when the Base64
    // form is too short to split (every back-end payload is long enough).
    QString customEncode(const QString &text) const;
    // The JSON value carried by an encoded text, or nothing when the text is unusable.
    std::optional<QJsonValue> customDecode(const QString &text) const;

    QString randomString(int count) const;
    QString addSymbol(const QString &text) const;
    QString base64EncodeString(const QString &text) const;
    QString encryptString(const QString &text) const;
    // A signature of text for the time (milliseconds since the epoch as decimal text; the
    // current time when empty).
    QString generateXHash(const QString &text, QString time = QString()) const;

    // The inverses the back end needs to read the device id and time out of the headers.
    std::optional<QString> removeSymbol(const QString &text) const;
    std::optional<QString> decryptString(const QString &text) const;

private:
    Keys m_keys;
};
