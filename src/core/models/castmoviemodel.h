#pragma once

#include "loosevalue.h"

#include <QString>
#include <optional>

// A movie of a cast member, from TMDb.
class CastMovieModel
{
public:
    struct Fields
    {
        LooseValue id; // text form
        LooseValue title; // text or ""
        LooseValue posterPath; // appended to the image address, "" when missing
        LooseValue overview; // text or ""
        LooseValue releaseDate; // text or ""
        LooseValue key; // text or ""
    };

    // imageBase is the TMDb image service's address. Nothing when a member has the wrong type.
    static std::optional<CastMovieModel> create(const Fields &fields, const QString &imageBase);

    QString id;
    QString title;
    QString posterImage;
    QString overview;
    QString releaseDate;
    QString key;
};
