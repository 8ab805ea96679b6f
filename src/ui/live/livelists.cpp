/*
 * Forms the live screen's lists from the catalogue categories and a prepared channel search index.
 * The categories go through the stored order, the grid-mode title filter and the locked-id filter
 * before one is selected. The selected category's channels are gathered by category kind, filtered
 * by name and sorted by the index's name ranks. moveCategory edits the order list that form
 * returns, using the displayed rows to find the ids.
 */
#include "livelists.h"

#include "channelsearchindex.h"

#include <QSet>
#include <algorithm>

namespace {
// Order and duplicates are ignored: [a, b, b] and [b, a] count as the same set.
bool sameIdSet(const QStringList &a, const QStringList &b)
{
    const QSet<QString> first(a.begin(), a.end());
    const QSet<QString> second(b.begin(), b.end());
    return first == second;
}

QStringList withoutEmpty(const QStringList &list)
{
    QStringList out;
    out.reserve(list.size());
    for (const QString &item : list)
        if (!item.isEmpty())
            out.push_back(item);
    return out;
}
} // namespace

std::vector<CategoryModel *> LiveLists::applyOrder(const RecordList<CategoryModel> &categories,
                                                   const QStringList &storedOrder,
                                                   QStringList *order)
{
    QStringList current;
    current.reserve(categories.size());
    for (const CategoryModel *category : categories)
        current.push_back(category->id());
    const QStringList stored = withoutEmpty(storedOrder);
    // A stored order that lacks a current category, or names one that no longer exists, is dropped
    // whole, and the catalogue order is reported back as the order to store.
    if (stored.isEmpty() || !sameIdSet(stored, current)) {
        if (order)
            *order = current;
        return categories.items();
    }
    if (order)
        *order = stored;
    std::vector<CategoryModel *> result;
    result.reserve(categories.items().size());
    // Each stored id collects every category with that id; the nested scan costs categories
    // squared, e.g. 40 categories take 1,600 comparisons.
    for (const QString &id : stored) {
        const QByteArray utf8 = id.toUtf8();
        const std::string_view key(utf8.constData(), size_t(utf8.size()));
        for (CategoryModel *category : categories)
            if (category->idUtf8() == key)
                result.push_back(category);
    }
    return result;
}

int LiveLists::effectiveCategory(int selectedIndex, int count)
{
    if (count <= 0)
        return -1;
    // With no selection yet, the second row is taken when there are two or more (index 1 of 6),
    // otherwise the first; an index past the end falls back to 0.
    if (selectedIndex < 0)
        return count >= 2 ? 1 : 0;
    return selectedIndex < count ? selectedIndex : 0;
}

std::vector<int> LiveLists::channelsOf(const CategoryModel &category,
                                       const ChannelSearchIndex &index,
                                       const QStringList &recentIds)
{
    const RecordList<ChannelModel> &channels = index.channels();
    const int count = index.size();
    std::vector<int> positions;
    const std::string_view id = category.idUtf8();
    // The ids all, recent and favorites are pseudo-categories; any other id matches channels by
    // their own category id.
    if (id == "all") {
        positions.resize(size_t(count));
        for (int i = 0; i < count; ++i)
            positions[size_t(i)] = i;
    } else if (id == "recent") {
        // Recent keeps the order of recentIds and skips ids the index does not know.
        for (const QString &recent : recentIds) {
            const QByteArray utf8 = recent.toUtf8();
            const int position =
                    index.positionOf(std::string_view(utf8.constData(), size_t(utf8.size())));
            if (position >= 0)
                positions.push_back(position);
        }
    } else if (id == "favorites") {
        for (int i = 0; i < count; ++i)
            if (channels.at(i).liked())
                positions.push_back(i);
    } else {
        positions.reserve(size_t(index.countInCategory(id)));
        for (int i = 0; i < count; ++i)
            if (channels.at(i).categoryIdUtf8() == id)
                positions.push_back(i);
    }
    return positions;
}

void LiveLists::sort(std::vector<int> &positions, const QString &sortMode,
                     const ChannelSearchIndex &index)
{
    // Any mode other than a-z or z-a leaves the positions in the order they were gathered.
    const bool ascending = sortMode == QLatin1String("a-z");
    if (!ascending && sortMode != QLatin1String("z-a"))
        return;
    if (positions.empty())
        return;
    const std::vector<int> &order = index.nameOrder();
    std::vector<int> sorted;
    sorted.reserve(positions.size());
    // A large share of the catalogue: walk the prepared name order once (linear);
    // a small one: sort the few positions by their rank.
    if (positions.size() * 16 >= order.size()) {
        std::vector<unsigned char> wanted(order.size(), 0);
        // Counts each position so that duplicates come out as many times as they went in.
        for (int position : positions)
            ++wanted[size_t(position)];
        if (ascending) {
            for (int position : order)
                for (int n = wanted[size_t(position)]; n > 0; --n)
                    sorted.push_back(position);
        } else {
            // Groups of equal names from the last one back, each group in catalogue order.
            size_t end = order.size();
            while (end > 0) {
                // begin steps back over entries of equal rank, so the names in a tie come out in
                // their stored order, matching the stable comparison branch.
                size_t begin = end - 1;
                const int rank = index.nameRank(order[begin]);
                while (begin > 0 && index.nameRank(order[begin - 1]) == rank)
                    --begin;
                for (size_t k = begin; k < end; ++k)
                    for (int n = wanted[size_t(order[k])]; n > 0; --n)
                        sorted.push_back(order[k]);
                end = begin;
            }
        }
        positions.swap(sorted);
        return;
    }
    if (ascending)
        std::stable_sort(positions.begin(), positions.end(), [&](int a, int b) {
            return index.nameRank(a) < index.nameRank(b);
        });
    else
        std::stable_sort(positions.begin(), positions.end(), [&](int a, int b) {
            return index.nameRank(a) > index.nameRank(b);
        });
}

LiveLists::Result LiveLists::form(const Input &input, const ChannelSearchIndex &index)
{
    Result result;
    const QString needle = input.search.toLower();
    if (!input.categories.isEmpty()) {
        result.categories = applyOrder(input.categories, input.storedOrder, &result.categoryOrder);
        // The search text filters category titles only in a grid whose categories are closed;
        // otherwise it filters channel names below.
        if (input.gridMode && !input.categoryOpened && !needle.isEmpty()) {
            std::erase_if(result.categories, [&](const CategoryModel *category) {
                return !category->title().toLower().contains(needle);
            });
        }
        // Locked categories are removed after the order is computed, so categoryOrder still holds
        // them.
        if (!input.lockedIds.isEmpty()) {
            const QSet<QString> locked(input.lockedIds.begin(), input.lockedIds.end());
            std::erase_if(result.categories, [&](const CategoryModel *category) {
                return locked.contains(category->id());
            });
        }
        // The selected index counts rows of the filtered list, so a removed row changes which
        // category it lands on.
        const int selected =
                effectiveCategory(input.selectedCategoryIndex, int(result.categories.size()));
        if (selected >= 0)
            result.selectedCategory = result.categories[size_t(selected)];
    }
    // The categories are still returned when the index is empty or nothing is selected; only the
    // channels stay empty.
    if (index.size() == 0 || !result.selectedCategory)
        return result;

    std::vector<int> positions = channelsOf(*result.selectedCategory, index, input.recentIds);
    const bool searchChannels = !input.gridMode || input.categoryOpened;
    if (searchChannels && !needle.isEmpty())
        std::erase_if(positions, [&](int position) { return !index.nameContains(position, needle); });
    // Recent keeps its viewing order whatever the sort mode.
    if (result.selectedCategory->idUtf8() != "recent")
        sort(positions, input.sortMode, index);

    const RecordList<ChannelModel> &channels = index.channels();
    result.channels.reserve(positions.size());
    for (int position : positions)
        result.channels.push_back(&channels.at(position));
    return result;
}

QStringList LiveLists::moveCategory(const QStringList &order,
                                    const std::vector<CategoryModel *> &displayed, int from,
                                    int to)
{
    const int count = int(displayed.size());
    // Negative, out-of-range or equal rows return the order unchanged.
    if (from < 0 || to < 0 || from >= count || to >= count || from == to)
        return order;
    const QString moving = displayed[size_t(from)]->id();
    const QString target = displayed[size_t(to)]->id();
    QStringList result = order;
    const qsizetype source = result.indexOf(moving);
    // A displayed id that is not in the order also leaves the order unchanged.
    if (source < 0 || result.indexOf(target) < 0)
        return order;
    result.removeAt(source);
    qsizetype place = result.indexOf(target);
    // The target is found again after the removal; moving down inserts after it and moving up
    // inserts before it, e.g. [a,b,c,d] with a dropped on c gives [b,c,a,d].
    if (from < to)
        ++place;
    result.insert(place, moving);
    return result;
}
