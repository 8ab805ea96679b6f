#pragma once

#include "core/models/episodmodel.h"
#include "core/models/recordlist.h"
#include "core/models/seasonmodel.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The seasons and episodes of a series, read from the panel's series details.
struct SeriesEpisodes
{
    RecordList<SeasonModel> seasons;
    RecordList<EpisodModel> episods;
};

// What the reading needs besides the answer: the series and the user's episode marks.
struct SeriesEpisodesInput
{
    QString seriesId;
    QString seriesTitle;
    QString seriesIcon;
    QStringList favorites; // "favorite-episods" entries
    QStringList watched; // "watched-episods" entries
    QStringList resume; // "continue-watch-episods" entries
    QString seasonWord; // the localized word for a season
};

// Groups the episodes (an object keyed by season, or a list of per-season lists) into seasons,
// taking the panel's season records where they match and making one otherwise, and marks each
// episode with its favourite, watched and resume state. Nothing when the episodes cannot be
// read; unreadable panel seasons are only left out.
std::optional<SeriesEpisodes> readSeriesEpisodes(const QByteArray &detailsJson,
                                                 const SeriesEpisodesInput &input);
