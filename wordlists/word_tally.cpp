#include "wordlists/word_tally.h"

#include <array>

namespace wordlists
{

namespace
{

// Compared as code units: no letter beyond ASCII is a word character.
constexpr bool isWordChar(char16_t ch)
{
    return (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') || ch == u'_' || ch == u'\'';
}

// Ends a word without counting as a break: the scan's own line-end marker, also where it stands in a line.
constexpr char16_t kLineEndMarker = u'@';

// Enough words that fetching their slots overlaps, few enough that the slots are still cached when counted.
constexpr size_t kBatchWords = 16;

// The lower case of each ASCII character, or 0 for one that is no word character. No character of code page
// 936 beyond ASCII has a lower case that is a word character or more than one character, so lower-casing
// stops at ASCII.
constexpr std::array<char, 128> kWordBytes = [] {
    std::array<char, 128> bytes{};
    for (int c = 0; c < 128; ++c) {
        if (isWordChar(char16_t(c)))
            bytes[size_t(c)] = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return bytes;
}();

} // namespace

void WordTally::feed(QStringView piece)
{
    for (const QChar qch : piece) {
        const char16_t ch = qch.unicode();
        if (m_pendingCr) {
            m_pendingCr = false;
            if (ch == u'\n') {
                endWord();
                continue;
            }
            takeChar(u'\r');
        }
        if (ch == u'\r') {
            m_pendingCr = true; // the CR of a CR LF belongs to the line end
        } else if (ch == u'\n') {
            endWord();
        } else {
            takeChar(ch);
        }
    }
}

void WordTally::finish()
{
    m_pendingCr = false; // a CR that ends the file ends its last line
    endWord();
    countBatch();
}

void WordTally::takeChar(char16_t ch)
{
    if (ch < 0x80) {
        if (const char byte = kWordBytes[ch]) {
            m_batchBytes.push_back(byte);
            return;
        }
    }
    if (ch != kLineEndMarker)
        ++m_breaks;
    endWord();
}

void WordTally::endWord()
{
    const qsizetype length = qsizetype(m_batchBytes.size()) - m_pendingStart;
    if (length == 0)
        return;
    const std::uint32_t hash =
        WordTable::hashOf(std::string_view(m_batchBytes).substr(size_t(m_pendingStart)));
    m_words.prefetch(hash);
    m_batch.push_back({m_pendingStart, length, hash});
    m_pendingStart = qsizetype(m_batchBytes.size());
    if (m_batch.size() == kBatchWords)
        countBatch();
}

void WordTally::countBatch()
{
    for (const BatchedWord& word : m_batch) {
        const std::string_view text =
            std::string_view(m_batchBytes).substr(size_t(word.start), size_t(word.length));
        if (m_words.add(text, word.hash) && onProgress && m_words.size() % 10 == 0)
            onProgress(m_words.size());
    }
    m_batch.clear();
    // The word being read moves to the front.
    m_batchBytes.erase(0, size_t(m_pendingStart));
    m_pendingStart = 0;
}

} // namespace wordlists
