#pragma once

#include <memory>
#include <vector>

#include <QtGlobal>

// A list of shared catalogue records. Records live at stable addresses in the batch that made
// them (the owner); a list holds pointers and keeps its owner alive. Copying a list is cheap
// (two shared pointers); withItems() makes a new list of the same records.
template<typename T>
class RecordList
{
public:
    using Items = std::vector<T *>;

    RecordList() = default;
    RecordList(std::shared_ptr<const void> owner, Items items)
        : m_owner(std::move(owner))
        , m_items(std::make_shared<const Items>(std::move(items)))
    { }

    qsizetype size() const { return m_items ? qsizetype(m_items->size()) : 0; }
    bool isEmpty() const { return size() == 0; }
    // Records are shared with their owners; only the flags that the catalogue state keeps
    // in step (liked, watched, progress, the guide) are ever changed through this.
    T &at(qsizetype index) const { return *(*m_items)[size_t(index)]; }
    T &operator[](qsizetype index) const { return at(index); }

    typename Items::const_iterator begin() const
    {
        return m_items ? m_items->begin() : empty().begin();
    }
    typename Items::const_iterator end() const { return m_items ? m_items->end() : empty().end(); }

    const Items &items() const { return m_items ? *m_items : empty(); }
    const std::shared_ptr<const void> &owner() const { return m_owner; }

    // A new list object with other records of the same owner (a filter or the same records).
    RecordList withItems(Items items) const { return RecordList(m_owner, std::move(items)); }

    // The first record whose id is the given one, or null.
    template<typename Id>
    T *findById(const Id &id) const
    {
        for (T *record : *this)
            if (record->idUtf8() == id)
                return record;
        return nullptr;
    }

    // Element by element: the same records in the same order.
    friend bool operator==(const RecordList &a, const RecordList &b)
    {
        if (a.m_items == b.m_items)
            return true;
        return a.items() == b.items();
    }

private:
    static const Items &empty()
    {
        static const Items none;
        return none;
    }

    std::shared_ptr<const void> m_owner;
    std::shared_ptr<const Items> m_items;
};
