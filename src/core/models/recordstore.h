#pragma once

#include "categorymodel.h"
#include "channelmodel.h"
#include "contentmodel.h"
#include "episodmodel.h"
#include "seasonmodel.h"
#include "textarena.h"

#include <memory>
#include <vector>

// Owns a batch of catalogue records (one answer, one playlist) and their texts. Records never
// move once added, so lists point at them; lists keep the store alive (RecordList::owner).
// Built on one thread, then only read (and its records' flags changed) on the interface thread.
class RecordStore : public std::enable_shared_from_this<RecordStore>
{
public:
    static std::shared_ptr<RecordStore> create() { return std::make_shared<RecordStore>(); }

    TextArena &texts() { return m_texts; }

    // Room for n more records of a kind in one block (a hint; adding more still works).
    template<typename T>
    void reserve(size_t count)
    {
        pile<T>().reserve(count);
    }

    template<typename T>
    T *add(T &&record)
    {
        return pile<T>().add(std::move(record));
    }

    // A list of records of this store.
    template<typename T>
    RecordList<T> list(typename RecordList<T>::Items items) const
    {
        return RecordList<T>(shared_from_this(), std::move(items));
    }

    // Approximate bytes held (records and texts), for the memory figures.
    size_t memoryBytes() const;

private:
    template<typename T>
    class Pile
    {
    public:
        void reserve(size_t count)
        {
            if (m_blocks.empty() || m_blocks.back().capacity() - m_blocks.back().size() < count) {
                m_blocks.emplace_back();
                m_blocks.back().reserve(std::max(count, size_t(64)));
            }
        }
        T *add(T &&record)
        {
            if (m_blocks.empty() || m_blocks.back().size() == m_blocks.back().capacity()) {
                m_blocks.emplace_back();
                m_blocks.back().reserve(m_blocks.size() < 2 ? 256 : 4096);
            }
            m_blocks.back().push_back(std::move(record));
            return &m_blocks.back().back();
        }
        size_t bytes() const
        {
            size_t total = 0;
            for (const auto &block : m_blocks)
                total += block.capacity() * sizeof(T);
            return total;
        }

    private:
        std::vector<std::vector<T>> m_blocks;
    };

    template<typename T>
    Pile<T> &pile();

    TextArena m_texts;
    Pile<CategoryModel> m_categories;
    Pile<ChannelModel> m_channels;
    Pile<ContentModel> m_contents;
    Pile<SeasonModel> m_seasons;
    Pile<EpisodModel> m_episods;
};

template<>
inline RecordStore::Pile<CategoryModel> &RecordStore::pile<CategoryModel>()
{
    return m_categories;
}
template<>
inline RecordStore::Pile<ChannelModel> &RecordStore::pile<ChannelModel>()
{
    return m_channels;
}
template<>
inline RecordStore::Pile<ContentModel> &RecordStore::pile<ContentModel>()
{
    return m_contents;
}
template<>
inline RecordStore::Pile<SeasonModel> &RecordStore::pile<SeasonModel>()
{
    return m_seasons;
}
template<>
inline RecordStore::Pile<EpisodModel> &RecordStore::pile<EpisodModel>()
{
    return m_episods;
}
