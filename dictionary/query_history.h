#pragma once
// QueryHistory: the back, forward and drop-down history of the query texts of one input row. It lives in
// memory only, for as long as its window stays loaded. The window owns the row, the buttons and the list;
// this class decides which text goes into the row and which buttons may be used.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace dictionary
{

class QueryHistory
{
  public:
    /// The number of entries a history holds before it starts again from its first slot.
    static constexpr int kCapacity = 2000;

    /// An empty history. buttonsStartEnabled: the state of the back and forward buttons before any move
    /// (the dictionary window starts them enabled, the word-list window disabled).
    explicit QueryHistory(bool buttonsStartEnabled = true);

    /// Records the row's text after its search has finished. A text equal to the newest entry is not stored
    /// again (the position still moves to the newest entry); an empty text is not stored into an empty
    /// history. The push that finds the history full starts it again with this text as its only entry.
    /// Never removes the entries after the current position and never changes the forward button.
    void pushQuery(const QString& text);

    /// One step back: the entry to write into the row, or nothing when the row keeps its text (already at
    /// the oldest entry, which disables back, or an empty history). Never searches.
    std::optional<QString> historyBack();
    /// One step forward: as historyBack, towards the newest entry; a step past it disables forward.
    std::optional<QString> historyForward();

    /// The items of the drop-down list: the entries newest first.
    QStringList listItems() const;
    /// The click on list item index (0 = newest): its text, which goes into the row; the position moves to
    /// that entry. Nothing for an index outside the list.
    std::optional<QString> pickHistoryItem(int index);

    int count() const { return m_count; }
    /// The slot that back and forward last showed (1 = oldest); after a push, the newest entry.
    int position() const { return m_position; }
    bool backEnabled() const { return m_backEnabled; }
    bool forwardEnabled() const { return m_forwardEnabled; }

  private:
    // Enables the buttons that lead to an entry from the current position; never disables one.
    void enableReachableButtons();

    QList<QString> m_entries; // slots 0 to kCapacity; slot 0 stays empty
    int m_count = 0;
    int m_position = 0;
    bool m_backEnabled;
    bool m_forwardEnabled;
};

} // namespace dictionary
