/*
 * Turns parsed JSON values into LooseValue and writes any LooseValue back as text. Reals are
 * written so that they stay distinguishable from integers.
 */
#include "loosevalue.h"

#include <QCborValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <charconv>
#include <cmath>

LooseValue LooseValue::fromJson(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null:
        return null();
    case QJsonValue::Bool:
        return ofFlag(value.toBool());
    case QJsonValue::Double: {
        // QJsonValue keeps whole numbers read from JSON as integers; the CBOR form tells.
        const QCborValue cbor = QCborValue::fromJsonValue(value);
        if (cbor.isInteger())
            return ofInteger(cbor.toInteger());
        return ofReal(value.toDouble());
    }
    case QJsonValue::String:
        return ownText(value.toString().toUtf8());
    case QJsonValue::Array:
        // A list or map keeps its compact JSON text as kind Other, e.g. [1, 2] becomes "[1,2]".
        return ownText(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact), Kind::Other);
    case QJsonValue::Object:
        return ownText(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact), Kind::Other);
    // Undefined gives the default value, kind Missing.
    case QJsonValue::Undefined:
        break;
    }
    return {};
}

void appendRealText(std::string &out, double value)
{
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
        return;
    }
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    const std::string_view written(buffer, size_t(result.ptr - buffer));
    out += written;
    // to_chars gives the shortest round-trip digits: 7.0 prints as "7" and gets ".0" added, while
    // 1e+21 keeps its exponent form.
    if (written.find_first_of(".en") == std::string_view::npos)
        out += ".0";
}

std::string_view LooseValue::textForm(std::string &scratch) const
{
    switch (kind) {
    case Kind::Missing:
    case Kind::Null:
        return "null";
    case Kind::Text:
    case Kind::Other:
        return text;
    case Kind::Flag:
        return flag ? "true" : "false";
    case Kind::Integer: {
        char buffer[24];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, integer);
        // Integer and Real texts are built in scratch, so the returned view is valid only until
        // scratch is changed.
        scratch.assign(buffer, result.ptr);
        return scratch;
    }
    case Kind::Real:
        scratch.clear();
        appendRealText(scratch, real);
        return scratch;
    }
    return "null";
}
