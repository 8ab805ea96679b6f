#pragma once

#include "cataloguemarks.h"
#include "core/models/categorymodel.h"
#include "core/models/channelmodel.h"
#include "core/models/contentmodel.h"
#include "core/models/recordlist.h"

#include <string_view>

// The catalogue read from an M3U playlist: three category lists and three item lists, the
// records of one batch.
struct M3uCatalogue
{
    // False for the empty result of a failed download or read.
    bool valid = false;
    RecordList<CategoryModel> movieCategories;
    RecordList<CategoryModel> seriesCategories;
    RecordList<CategoryModel> channelCategories;
    RecordList<ContentModel> movies;
    RecordList<ContentModel> series;
    RecordList<ChannelModel> channels;
};

// Turns an M3U text into the catalogue. Entries are split at "#EXTINF:"; an entry's id is its
// position among them. Live channels, movies and series episodes are told apart by their stream
// address; series episodes are grouped by runs of the same series and season. Pure: the marks
// say which items are favourites or watched. Safe to run on a worker thread.
M3uCatalogue parseM3uText(std::string_view text, const CatalogueMarks &marks);
