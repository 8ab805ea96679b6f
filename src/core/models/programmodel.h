#pragma once

#include "loosevalue.h"

#include <QString>
#include <optional>

// A guide entry of a live channel. Title and description stay Base64 as the panel sends them;
// screens decode them when they show them.
class ProgramModel
{
public:
    struct Fields
    {
        LooseValue id; // text form
        LooseValue title; // titled
        LooseValue startTimestamp; // text form, epoch seconds
        LooseValue stopTimestamp; // text form, epoch seconds
        LooseValue description; // required text
        LooseValue hasArchive; // true when its text form (0 when missing) is "1"
        LooseValue channelId; // read, not kept
    };

    // Nothing when "description" is missing or not text.
    static std::optional<ProgramModel> create(const Fields &fields);

    QString id;
    QString title;
    QString startTimestamp;
    QString stopTimestamp;
    QString description;
    bool hasArchive = false;

    friend bool operator==(const ProgramModel &, const ProgramModel &) = default;
};
