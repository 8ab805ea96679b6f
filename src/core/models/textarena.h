#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include <QtGlobal>

// Append-only UTF-8 text memory for a batch of records. Blocks never move, so records keep plain
// pointers into them; the batch (RecordStore) owns the arena.
class TextArena
{
public:
    char *allocate(size_t size)
    {
        if (m_free < size) {
            const size_t blockSize = std::max(size, size_t(256 * 1024));
            // Not value-initialised: every byte handed out is written by its record.
            m_blocks.emplace_back(new char[blockSize]);
            m_next = m_blocks.back().get();
            m_free = blockSize;
            m_reserved += blockSize;
        }
        char *result = m_next;
        m_next += size;
        m_free -= size;
        return result;
    }

    size_t reservedBytes() const { return m_reserved; }

private:
    std::vector<std::unique_ptr<char[]>> m_blocks;
    char *m_next = nullptr;
    size_t m_free = 0;
    size_t m_reserved = 0;
};

// The N text fields of one record, stored back to back in an arena: one base pointer and the
// end offset of each field.
template<int N>
class PackedTexts
{
public:
    std::string_view get(int index) const
    {
        const quint32 begin = index == 0 ? 0 : m_end[size_t(index - 1)];
        return std::string_view(m_base + begin, m_end[size_t(index)] - begin);
    }

    void pack(TextArena &arena, const std::array<std::string_view, N> &parts)
    {
        size_t total = 0;
        for (const std::string_view &part : parts)
            total += part.size();
        char *out = total ? arena.allocate(total) : nullptr;
        m_base = out;
        quint32 offset = 0;
        for (size_t i = 0; i < size_t(N); ++i) {
            if (!parts[i].empty())
                std::memcpy(out + offset, parts[i].data(), parts[i].size());
            offset += quint32(parts[i].size());
            m_end[i] = offset;
        }
    }

private:
    const char *m_base = "";
    std::array<quint32, N> m_end {};
};
