#pragma once

#include "codec/dataencoderepository.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

// The six signature headers every back-end request carries, and their check on the back end.
class RequestSignature
{
public:
    using Header = std::pair<QByteArray, QByteArray>;

    // The headers in their fixed order, all computed with the same time (milliseconds since the
    // epoch as decimal text).
    static QList<Header> headers(const DataEncodeRepository &codec, const QString &deviceId,
                                 const QString &appType, const QString &appVersion,
                                 const QString &time);

    struct Signer
    {
        QString deviceId;
        qint64 timeMs = 0;
    };

    // Reads the device id and time out of the headers (names in lower case), recomputes all six
    // and yields the signer when every header matches; nothing when one is missing or differs.
    static std::optional<Signer> verify(const DataEncodeRepository &codec,
                                        const QHash<QByteArray, QByteArray> &lowerCaseHeaders,
                                        const QString &appType, const QString &appVersion);
};
