#pragma once

#include "loosevalue.h"

#include <QString>
#include <optional>

// A cast member of a movie, from TMDb.
class CastModel
{
public:
    struct Fields
    {
        LooseValue id; // text form
        LooseValue name; // text or ""
        LooseValue profilePath; // appended to the image address, "" when missing
        LooseValue popularity; // read, not kept
    };

    // imageBase is the TMDb image service's address. Nothing when a member has the wrong type.
    static std::optional<CastModel> create(const Fields &fields, const QString &imageBase);

    QString id;
    QString name;
    QString profileImage;
};
