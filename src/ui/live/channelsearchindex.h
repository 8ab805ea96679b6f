#pragma once

#include "core/models/channelmodel.h"
#include "core/models/recordlist.h"

#include <QString>
#include <QStringView>
#include <string_view>
#include <unordered_map>
#include <vector>

// What the live lists need to filter, sort and count a channel catalogue without touching each
// record's texts again: every name lower-cased once into one buffer, the stable name order, the
// first position of each id and the number of channels per category id. Built once per
// catalogue; positions are indices into the catalogue's channel list.
class ChannelSearchIndex
{
public:
    ChannelSearchIndex() = default;
    explicit ChannelSearchIndex(const RecordList<ChannelModel> &channels);

    // True when this index was built from the same records in the same order.
    bool covers(const RecordList<ChannelModel> &channels) const;
    const RecordList<ChannelModel> &channels() const { return m_channels; }
    int size() const { return int(m_channels.size()); }

    QStringView loweredName(int position) const
    {
        return QStringView(m_lowered).mid(m_nameStart[size_t(position)],
                                          m_nameStart[size_t(position) + 1]
                                                  - m_nameStart[size_t(position)]);
    }
    // needle must already be lower-cased; an empty needle matches every name.
    bool nameContains(int position, QStringView loweredNeedle) const
    {
        return loweredNeedle.isEmpty() || loweredName(position).contains(loweredNeedle);
    }
    // Positions ordered by lower-cased name; equal names keep the catalogue's order.
    const std::vector<int> &nameOrder() const { return m_nameOrder; }
    // Equal for equal lower-cased names, growing along nameOrder().
    int nameRank(int position) const { return m_rank[size_t(position)]; }
    // The first position holding this id, or -1.
    int positionOf(std::string_view id) const;
    // Channels whose category id is this one.
    int countInCategory(std::string_view categoryId) const;

private:
    RecordList<ChannelModel> m_channels;
    QString m_lowered;
    std::vector<int> m_nameStart;
    std::vector<int> m_nameOrder;
    std::vector<int> m_rank;
    std::unordered_map<std::string_view, int> m_firstById;
    std::unordered_map<std::string_view, int> m_perCategory;
};
