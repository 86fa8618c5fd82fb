#pragma once
// The distinct words of a text with how often each occurs: an open-addressing table of slots over one
// arena that holds every distinct word once, in order of first appearance. Growing the table moves only
// the slots (each keeps its word's hash), never the words, so a text of millions of distinct words costs
// no more per word than one of a few.

#include <QtGlobal>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <type_traits>

namespace wordlists
{

/// A growing array of plain values whose large buffers ask for huge pages: filling tens of megabytes of
/// fresh memory otherwise costs a page fault for every 4 KB.
template <typename T> class GrowingArray
{
    static_assert(std::is_trivially_copyable_v<T>);

  public:
    qsizetype size() const { return m_size; }
    T* data() { return m_data.get(); }
    const T* data() const { return m_data.get(); }
    T& operator[](qsizetype i) { return m_data[i]; }
    const T& operator[](qsizetype i) const { return m_data[i]; }

    void append(const T* values, qsizetype count)
    {
        if (m_size + count > m_capacity)
            reserve(std::max(m_size + count, 2 * m_capacity));
        std::memcpy(m_data.get() + m_size, values, size_t(count) * sizeof(T));
        m_size += count;
    }
    void push_back(const T& value) { append(&value, 1); }
    /// count values of 0, replacing what the array held.
    void assignZeros(qsizetype count);

  private:
    void reserve(qsizetype capacity);

    std::unique_ptr<T[]> m_data;
    qsizetype m_size = 0;
    qsizetype m_capacity = 0;
};

class WordTable
{
  public:
    WordTable();

    /// The hash add() takes with a word.
    static std::uint32_t hashOf(std::string_view word);
    /// Starts fetching the slot a word of this hash is looked for first, so a batch of words waits for
    /// memory once instead of once each.
    void prefetch(std::uint32_t hash) const { __builtin_prefetch(m_slots.data() + (hash & m_mask)); }
    /// Counts one occurrence of word (not empty), whose hash is hashOf(word); true when it is the first.
    bool add(std::string_view word, std::uint32_t hash);

    qsizetype size() const { return m_counts.size(); }
    /// The i-th distinct word, in order of first appearance.
    std::string_view word(qsizetype i) const
    {
        const std::uint64_t start = m_starts[i];
        return {m_arena.data() + start, size_t(m_starts[i + 1] - start)};
    }
    qint64 count(qsizetype i) const { return m_counts[i]; }
    /// The letters of all distinct words together.
    qsizetype letterCount() const { return m_arena.size(); }

  private:
    // A slot holds the low half of its word's hash and the word's place plus one (0: empty).
    using Slot = std::uint64_t;

    void grow();

    GrowingArray<char> m_arena;
    GrowingArray<std::uint64_t> m_starts; // word i is m_arena[m_starts[i], m_starts[i + 1])
    GrowingArray<qint64> m_counts;
    GrowingArray<Slot> m_slots;
    std::uint64_t m_mask = 0;
};

} // namespace wordlists
