#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <string>
#include <string_view>

class QJsonValue;

// One loosely typed value of a parsed answer (text, number, flag, null, or something else),
// as the record builders read it. Null and a missing member are told apart but treated alike
// by every conversion.
struct LooseValue
{
    enum class Kind : quint8 { Missing, Null, Text, Integer, Real, Flag, Other };

    Kind kind = Kind::Missing;
    bool flag = false;
    qint64 integer = 0;
    double real = 0;
    // Text: the UTF-8 text. Other (a list or a map): its JSON text.
    std::string_view text;
    // Owns `text` when the value was made from a source that does not outlive the build.
    QByteArray storage;

    bool isAbsent() const { return kind == Kind::Missing || kind == Kind::Null; }
    bool isText() const { return kind == Kind::Text; }
    bool isNumber() const { return kind == Kind::Integer || kind == Kind::Real; }

    static LooseValue ofText(std::string_view text)
    {
        LooseValue v;
        v.kind = Kind::Text;
        v.text = text;
        return v;
    }
    static LooseValue ownText(QByteArray text, Kind kind = Kind::Text)
    {
        LooseValue v;
        v.kind = kind;
        v.storage = std::move(text);
        v.text = std::string_view(v.storage.constData(), size_t(v.storage.size()));
        return v;
    }
    static LooseValue ofInteger(qint64 value)
    {
        LooseValue v;
        v.kind = Kind::Integer;
        v.integer = value;
        return v;
    }
    static LooseValue ofReal(double value)
    {
        LooseValue v;
        v.kind = Kind::Real;
        v.real = value;
        return v;
    }
    static LooseValue ofFlag(bool value)
    {
        LooseValue v;
        v.kind = Kind::Flag;
        v.flag = value;
        return v;
    }
    static LooseValue null()
    {
        LooseValue v;
        v.kind = Kind::Null;
        return v;
    }

    // A value of a QJsonValue; whole numbers stay integers. Texts are copied into `storage`.
    static LooseValue fromJson(const QJsonValue &value);

    // The value written as text, whatever its type: 12 gives "12", 7.0 gives "7.0", true gives
    // "true", a missing or null value gives "null". Uses scratch for texts it has to make.
    std::string_view textForm(std::string &scratch) const;
};

// Writes a real number the way the catalogue shows numbers: shortest exact form, and ".0" after
// whole numbers.
void appendRealText(std::string &out, double value);
