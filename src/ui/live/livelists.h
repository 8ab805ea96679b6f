#pragma once

#include "core/models/categorymodel.h"
#include "core/models/channelmodel.h"
#include "core/models/recordlist.h"

#include <QString>
#include <QStringList>
#include <vector>

class ChannelSearchIndex;

// Forms the live screen's displayed lists from the catalogue: the category order the user
// stored, hidden categories, the grid search, the selected category, the special categories
// ("all", "recent", "favorites"), the channel search and the sort setting. Pure functions, so
// that the rules can be tested without a window.
class LiveLists
{
public:
    struct Input
    {
        RecordList<CategoryModel> categories;
        QStringList storedOrder; // "category-order-channel"
        QStringList lockedIds; // hidden categories
        QStringList recentIds; // watched channels, most recent first
        QString search;
        QString sortMode; // "default", "a-z", "z-a"; anything else counts as "default"
        bool gridMode = false;
        bool categoryOpened = false;
        int selectedCategoryIndex = -1;
    };

    struct Result
    {
        std::vector<CategoryModel *> categories; // displayed, in display order
        QStringList categoryOrder; // every category id in the user's order
        CategoryModel *selectedCategory = nullptr;
        std::vector<ChannelModel *> channels; // displayed channels of the selected category
    };

    static Result form(const Input &input, const ChannelSearchIndex &index);

    // The categories in the stored order when it holds exactly the current ids, else as they
    // are; order receives the ids in the order used.
    static std::vector<CategoryModel *> applyOrder(const RecordList<CategoryModel> &categories,
                                                   const QStringList &storedOrder,
                                                   QStringList *order);
    // The category the channel column lists: the remembered position, or with none the second
    // category ("all" in the catalogue's order) when there are two, or the first one.
    static int effectiveCategory(int selectedIndex, int count);
    // Positions of the channels of one category, before search and sort.
    static std::vector<int> channelsOf(const CategoryModel &category,
                                       const ChannelSearchIndex &index,
                                       const QStringList &recentIds);
    // Orders positions by name ("a-z", "z-a"); other modes keep them.
    static void sort(std::vector<int> &positions, const QString &sortMode,
                     const ChannelSearchIndex &index);
    // The stored order after dragging the displayed category `from` onto displayed position `to`.
    // Hidden ids keep their places: the dragged id lands just before (or after, when moving
    // down) the id displayed at `to`. Unchanged when either position is outside the list.
    static QStringList moveCategory(const QStringList &order,
                                    const std::vector<CategoryModel *> &displayed, int from,
                                    int to);
};
