/*
 * Registers the add-symbol, encode and decode subcommands, each of which takes exactly one
 * argument and hands it to a new DataEncodeRepository. The decode result is a JSON value, and
 * jsonText turns it back into compact JSON text for output. Exit code 2 means the argument count
 * was wrong, 1 means encoding gave empty text or decoding gave no value, and 0 means success.
 */
#include "clicommands.h"

#include "codec/dataencoderepository.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Prints a JSON value compactly; scalars as their JSON text.
QString jsonText(const QJsonValue &value)
{
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    // A QJsonDocument holds only an object or an array, so a scalar is wrapped in a one-element
    // array and the brackets are cut off. For example, the string a becomes ["a"] and prints as
    // "a" with its quotes.
    const QByteArray wrapped = QJsonDocument(QJsonArray {value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(wrapped.mid(1, wrapped.size() - 2));
}

// Returns 0 only for exactly one argument, so callers can write "if (int code = expectOne(...))
// return code;" to leave with usage error 2.
int expectOne(const QStringList &arguments, const char *usage)
{
    if (arguments.size() == 1)
        return 0;
    cliError(QStringLiteral("usage: qavora-cli %1").arg(QLatin1String(usage)));
    return 2;
}

} // namespace

static CliRegistration addSymbolCommand({
        QStringLiteral("add-symbol"),
        QStringLiteral("TEXT"),
        [](const QStringList &arguments) {
            if (int code = expectOne(arguments, "add-symbol TEXT"))
                return code;
            cliPrint(DataEncodeRepository().addSymbol(arguments.first()));
            return 0;
        },
});

static CliRegistration encodeCommand({
        QStringLiteral("encode"),
        QStringLiteral("JSONTEXT"),
        [](const QStringList &arguments) {
            if (int code = expectOne(arguments, "encode JSONTEXT"))
                return code;
            const QString encoded = DataEncodeRepository().customEncode(arguments.first());
            // An empty result is the repository's only failure signal here, and it is reported as
            // input too short.
            if (encoded.isEmpty()) {
                cliError(QStringLiteral("the text is too short to encode"));
                return 1;
            }
            cliPrint(encoded);
            return 0;
        },
});

static CliRegistration decodeCommand({
        QStringLiteral("decode"),
        QStringLiteral("TEXT"),
        [](const QStringList &arguments) {
            if (int code = expectOne(arguments, "decode TEXT"))
                return code;
            const std::optional<QJsonValue> value
                    = DataEncodeRepository().customDecode(arguments.first());
            if (!value) {
                cliError(QStringLiteral("the text cannot be decoded"));
                return 1;
            }
            cliPrint(jsonText(*value));
            return 0;
        },
});
