#pragma once

#include "core/models/episodmodel.h"
#include "core/models/recordlist.h"
#include "core/models/seasonmodel.h"

#include <QString>

enum class EpisodsProcessStatus {
    INIT,
    LOADING,
    LOADED,
    FAILED,
    SEARCH,
    LIKE,
    LIKED,
    WATCH,
    WATCHED,
    SELECTED_EPISOD,
    SELECTED_SEASON,
};

// The seasons and episodes of the opened series and the seasons screen's selections.
struct EpisodsState
{
    EpisodsProcessStatus status = EpisodsProcessStatus::INIT;
    RecordList<SeasonModel> seasons;
    // All seasons' episodes in one list.
    RecordList<EpisodModel> episods;
    QString searchTitle;
    int selectedSeasonIndex = 0;
    int selectedEpisodIndex = -1;

    // The selections take no part.
    friend bool operator==(const EpisodsState &a, const EpisodsState &b)
    {
        return a.status == b.status && a.seasons == b.seasons && a.episods == b.episods
                && a.searchTitle == b.searchTitle;
    }
};
