#include "wordlists/word_tally.h"

namespace wordcount {

namespace {

// Compared as code units: no letter beyond ASCII is a word character.
bool isWordChar(char16_t ch)
{
    return (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') || ch == u'_' || ch == u'\'';
}

// Ends a word without counting as a break: the scan's own line-end marker, also where it stands in a line.
constexpr char16_t kLineEndMarker = u'@';

} // namespace

void WordTally::feed(QStringView piece)
{
    // Lines are lower-cased as a whole, so any character the case mapping turns into a letter counts as one.
    const QString lowered = piece.toString().toLower();
    for (QChar qch : lowered) {
        const char16_t ch = qch.unicode();
        if (m_pendingCr) {
            m_pendingCr = false;
            if (ch == u'\n') {
                endWord();
                continue;
            }
            takeChar(u'\r');
        }
        if (ch == u'\r')
            m_pendingCr = true; // the CR of a CR LF belongs to the line end
        else if (ch == u'\n')
            endWord();
        else
            takeChar(ch);
    }
}

void WordTally::finish()
{
    m_pendingCr = false; // a CR that ends the file ends its last line
    endWord();
}

void WordTally::takeChar(char16_t ch)
{
    if (isWordChar(ch)) {
        m_pending.push_back(char(ch));
        return;
    }
    if (ch != kLineEndMarker)
        ++m_breaks;
    endWord();
}

void WordTally::endWord()
{
    if (m_pending.empty())
        return;
    auto found = m_counts.find(std::string_view(m_pending));
    if (found != m_counts.end()) {
        ++found->second;
    } else {
        auto added = m_counts.emplace(m_pending, 1).first;
        m_order.push_back(&added->first);
        if (onProgress && m_order.size() % 10 == 0)
            onProgress(qint64(m_order.size()));
    }
    m_pending.clear();
}

std::vector<TalliedItem> WordTally::words() const
{
    std::vector<TalliedItem> words;
    words.reserve(m_order.size());
    for (const std::string* word : m_order)
        words.push_back({QString::fromLatin1(word->data(), qsizetype(word->size())), m_counts.find(*word)->second});
    return words;
}

} // namespace wordcount
