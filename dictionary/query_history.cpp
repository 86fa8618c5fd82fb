/*
 * Keeps query texts in slots 1 to m_count of a fixed list, with m_position the slot shown.
 * pushQuery appends after the newest slot; back, forward and list picks move m_position. Each move
 * enables the buttons that lead somewhere, and only stepping past an end disables one.
 */
#include "dictionary/query_history.h"

namespace dictionary
{

QueryHistory::QueryHistory(bool buttonsStartEnabled)
    : m_entries(kCapacity + 1), m_backEnabled(buttonsStartEnabled), m_forwardEnabled(buttonsStartEnabled)
{
}

void QueryHistory::pushQuery(const QString& text)
{
    // A full history starts again from slot 1; the older slots are overwritten as it fills again.
    if (m_count == kCapacity)
        m_count = 0;
    // Slot 0 stays empty, so an empty text pushed into an empty history matches it and is not
    // stored. Example: "a" fills slot 1, "a" again only moves the position to 1, "b" fills slot 2
    // and enables back.
    const int newest = m_count;
    if (text == m_entries[newest]) {
        m_position = newest;
    } else {
        m_entries[newest + 1] = text;
        m_count = m_position = newest + 1;
    }
    if (m_position > 1)
        m_backEnabled = true;
}

std::optional<QString> QueryHistory::historyBack()
{
    --m_position;
    // The buttons are judged from the stepped position before it is clamped to the oldest entry.
    enableReachableButtons();
    if (m_position <= 0) {
        m_position = 1;
        m_backEnabled = false;
        return std::nullopt;
    }
    if (m_position > m_count)
        return std::nullopt;
    return m_entries[m_position];
}

std::optional<QString> QueryHistory::historyForward()
{
    ++m_position;
    enableReachableButtons();
    if (m_position > m_count) {
        m_position = m_count;
        m_forwardEnabled = false;
        return std::nullopt;
    }
    if (m_position <= 0)
        return std::nullopt;
    return m_entries[m_position];
}

QStringList QueryHistory::listItems() const
{
    QStringList items;
    items.reserve(m_count);
    for (int slot = m_count; slot >= 1; --slot)
        items.append(m_entries[slot]);
    return items;
}

std::optional<QString> QueryHistory::pickHistoryItem(int index)
{
    if (index < 0 || index >= m_count)
        return std::nullopt;
    // Items run newest first, so with 5 entries item 0 is slot 5 and item 2 is slot 3.
    m_position = m_count - index;
    enableReachableButtons();
    return m_entries[m_position];
}

void QueryHistory::enableReachableButtons()
{
    if (m_position > 1 && m_position < m_count) {
        m_backEnabled = true;
        m_forwardEnabled = true;
    } else if (m_position == 1 && m_count > 1) {
        m_forwardEnabled = true;
    } else if (m_position > 1 && m_position == m_count) {
        m_backEnabled = true;
    }
}

} // namespace dictionary
