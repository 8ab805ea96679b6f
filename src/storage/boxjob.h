#pragma once

#include "storage/boxvalue.h"

#include <QString>
#include <optional>

// One unit of work for a box's writer, and afterwards its outcome.
struct BoxJob
{
    enum class Kind { put, remove, compact };

    Kind kind = Kind::put;
    quint64 sequence = 0;
    QString key;
    BoxValue value; // put only

    // compact only: the live entries when the compaction was asked for, and the newest failed
    // write the box had already rolled back at that moment.
    std::optional<BoxContents> snapshot;
    quint64 knownFailure = 0;
    qsizetype deletedAtSnapshot = 0;

    bool succeeded = false;
};
