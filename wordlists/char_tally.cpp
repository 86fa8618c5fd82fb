/*
 * Tallies characters through a table indexed by UTF-16 code that maps each code to its place in
 * the order. A character already seen is counted with one lookup; only unseen characters go
 * through the Chinese-character test.
 */
#include "wordlists/char_tally.h"

#include "wordlists/counted_chars.h"

namespace wordlists
{

CharTally::CharTally() : m_slot(0x10000, -1) {}

void CharTally::feed(QStringView piece)
{
    for (QChar ch : piece) {
        qint32& slot = m_slot[ch.unicode()];
        if (slot >= 0) {
            ++m_counts[size_t(slot)];
            continue;
        }
        if (!isCountedChineseChar(ch))
            continue;
        slot = qint32(m_order.size());
        m_order.push_back(ch.unicode());
        m_counts.push_back(1);
        // Fires only when a new distinct character is added, at the 10th, 20th and so on.
        if (onProgress && m_order.size() % 10 == 0)
            onProgress(qint64(m_order.size()));
    }
}

} // namespace wordlists
