#pragma once
// The learner's own edits of a text, kept for undo and redo. A run of typing at one place is one step, and
// so is a run of Backspace or of Delete, as a text box keeps them; anything else is a step of its own.

#include <QString>

#include <optional>
#include <vector>

namespace controls
{

/// One replacement in a text: `removed` at start gave way to `inserted`.
struct TextEdit {
    qsizetype start = 0;
    QString removed;
    QString inserted;
    /// The selection before the edit, given back when it is undone.
    qsizetype anchorBefore = 0;
    qsizetype positionBefore = 0;
};

class EditHistory
{
  public:
    enum class Kind { Typing, Backspace, Delete, Other };

    /// Keeps an edit just made; the steps undone before it can no longer be made again.
    void record(TextEdit edit, Kind kind);
    /// The last step made, to be undone, or nothing.
    std::optional<TextEdit> undo();
    /// The last step undone, to be made again, or nothing.
    std::optional<TextEdit> redo();
    bool canUndo() const { return m_done > 0; }
    bool canRedo() const { return m_done < m_steps.size(); }
    void clear();

  private:
    /// Whether `edit` of `kind` goes on the last step.
    bool continuesLastStep(const TextEdit& edit, Kind kind) const;

    std::vector<TextEdit> m_steps;
    size_t m_done = 0;
    Kind m_lastKind = Kind::Other;
    /// Whether the last step may still grow: no undo or redo came since it was made.
    bool m_lastOpen = false;
};

} // namespace controls
