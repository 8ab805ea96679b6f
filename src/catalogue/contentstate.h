#pragma once

#include "core/models/categorymodel.h"
#include "core/models/channelmodel.h"
#include "core/models/contentmodel.h"
#include "core/models/programmodel.h"
#include "core/models/recordlist.h"

#include <QList>
#include <QString>
#include <optional>

enum class ContentProcessStatus {
    INIT,
    LOADING,
    LOADED,
    FAILED,
    SEARCH,
    SEARCHED,
    LIKE,
    LIKED,
    WATCH,
    WATCHED,
    CLEAR,
    CLEARED,
    SELECTED_CATEGORY,
    SELECTED_CONTENT,
    SELECT_PROGRAM,
    SELECTED_PROGRAM,
    UPDATE_PROGRAMS,
    UPDATED_PROGRAMS,
};

// The loaded catalogue of the current playlist and the live screens' selections. Changed only
// by copy; the records inside the lists are shared with the screens.
struct ContentState
{
    ContentProcessStatus status = ContentProcessStatus::INIT;
    RecordList<CategoryModel> movieCategories;
    RecordList<CategoryModel> seriesCategories;
    RecordList<CategoryModel> channelCategories;
    RecordList<ContentModel> movies;
    RecordList<ContentModel> series;
    RecordList<ChannelModel> channels;
    QString searchTitle;
    QString secondSearchTitle;
    int selectedChannelCategoryIndex = -1;
    int selectedChannelIndex = -1;
    std::optional<QList<ProgramModel>> programs;
    int selectedProgramIndex = -1;

    // The second search text, the guide entries and the selected entry take no part.
    friend bool operator==(const ContentState &a, const ContentState &b)
    {
        return a.status == b.status && a.movieCategories == b.movieCategories
                && a.seriesCategories == b.seriesCategories
                && a.channelCategories == b.channelCategories && a.movies == b.movies
                && a.series == b.series && a.channels == b.channels
                && a.searchTitle == b.searchTitle
                && a.selectedChannelCategoryIndex == b.selectedChannelCategoryIndex
                && a.selectedChannelIndex == b.selectedChannelIndex;
    }
};
