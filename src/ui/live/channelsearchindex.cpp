/*
 * Builds the index in one pass over the catalogue. Each lower-cased name is appended to one buffer
 * with its start offset, and the pass also records the first position of each id and a count per
 * category id. Positions are then stable-sorted by lower-cased name and given a dense rank along
 * that order.
 */
#include "channelsearchindex.h"

#include <algorithm>

ChannelSearchIndex::ChannelSearchIndex(const RecordList<ChannelModel> &channels)
    : m_channels(channels)
{
    const size_t count = size_t(channels.size());
    m_nameStart.reserve(count + 1);
    // Reserves about 16 characters per name; this only avoids reallocations.
    m_lowered.reserve(qsizetype(count) * 16);
    m_firstById.reserve(count);
    QString name;
    for (size_t i = 0; i < count; ++i) {
        const ChannelModel &channel = channels.at(qsizetype(i));
        m_nameStart.push_back(int(m_lowered.size()));
        const std::string_view utf8 = channel.titleUtf8();
        name = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
        m_lowered += name.toLower();
        // try_emplace keeps the first position when an id repeats.
        m_firstById.try_emplace(channel.idUtf8(), int(i));
        ++m_perCategory[channel.categoryIdUtf8()];
    }
    // A closing offset lets loweredName compute the last name's length like all the others.
    m_nameStart.push_back(int(m_lowered.size()));

    m_nameOrder.resize(count);
    for (size_t i = 0; i < count; ++i)
        m_nameOrder[i] = int(i);
    std::stable_sort(m_nameOrder.begin(), m_nameOrder.end(),
                     [this](int a, int b) { return loweredName(a) < loweredName(b); });
    m_rank.assign(count, 0);
    int rank = 0;
    for (size_t k = 0; k < count; ++k) {
        // The rank rises only where the name differs from the previous one in order. For example,
        // names b, a, a give positions 0, 1, 2 the ranks 1, 0, 0.
        if (k > 0 && loweredName(m_nameOrder[k]) != loweredName(m_nameOrder[k - 1]))
            ++rank;
        m_rank[size_t(m_nameOrder[k])] = rank;
    }
}

bool ChannelSearchIndex::covers(const RecordList<ChannelModel> &channels) const
{
    return m_channels == channels;
}

int ChannelSearchIndex::positionOf(std::string_view id) const
{
    const auto it = m_firstById.find(id);
    return it == m_firstById.end() ? -1 : it->second;
}

int ChannelSearchIndex::countInCategory(std::string_view categoryId) const
{
    const auto it = m_perCategory.find(categoryId);
    return it == m_perCategory.end() ? 0 : it->second;
}
