#pragma once

#include "loosevalue.h"

// The conversions the record builders apply to the members of their maps.
namespace RecordConversion {

// The text when present, else the default; false when a present value is not text.
inline bool textOr(const LooseValue &value, std::string_view fallback, std::string_view &out)
{
    if (value.isAbsent()) {
        out = fallback;
        return true;
    }
    if (!value.isText())
        return false;
    out = value.text;
    return true;
}

// A present value must be text (checked, not kept).
inline bool textWhenPresent(const LooseValue &value)
{
    return value.isAbsent() || value.isText();
}

// The text form of the value; whenMissing for a missing or null one.
inline std::string_view textFormOr(const LooseValue &value, std::string_view whenMissing,
                                   std::string &scratch)
{
    return value.isAbsent() ? whenMissing : value.textForm(scratch);
}

// The text form of the value, or "Unknown" when it is missing or empty.
inline std::string_view titled(const LooseValue &value, std::string &scratch)
{
    const std::string_view text = textFormOr(value, {}, scratch);
    return text.empty() ? std::string_view("Unknown") : text;
}

// The flag when present, else the default; false when a present value is not a flag.
inline bool flagOr(const LooseValue &value, bool fallback, bool &out)
{
    if (value.isAbsent()) {
        out = fallback;
        return true;
    }
    if (value.kind != LooseValue::Kind::Flag)
        return false;
    out = value.flag;
    return true;
}

// The number when present, else the default; false when a present value is not a number.
inline bool realOr(const LooseValue &value, double fallback, double &out)
{
    if (value.isAbsent()) {
        out = fallback;
        return true;
    }
    if (value.kind == LooseValue::Kind::Real)
        out = value.real;
    else if (value.kind == LooseValue::Kind::Integer)
        out = double(value.integer);
    else
        return false;
    return true;
}

} // namespace RecordConversion
