/*
 * Keeps edits in m_steps, with m_done counting those now applied; undo and redo move m_done across
 * the list and hand back the step for the caller to reverse or apply. record() first drops the
 * undone steps, then merges the edit into the last step when continuesLastStep() allows, and
 * otherwise appends it.
 */
#include "controls/edit_history.h"

namespace controls
{

void EditHistory::record(TextEdit edit, Kind kind)
{
    // Steps past m_done were undone; a new edit drops them.
    m_steps.resize(m_done);
    if (continuesLastStep(edit, kind)) {
        TextEdit& last = m_steps.back();
        if (kind == Kind::Typing) {
            last.inserted += edit.inserted;
        } else if (kind == Kind::Backspace) {
            // Backspace grows leftward: a step at 10 removing "c", then an edit at 9 removing "b",
            // becomes one step at 9 removing "bc".
            last.start = edit.start;
            last.removed.prepend(edit.removed);
        } else {
            last.removed += edit.removed;
        }
        return;
    }
    m_steps.push_back(std::move(edit));
    m_done = m_steps.size();
    m_lastKind = kind;
    m_lastOpen = true;
}

bool EditHistory::continuesLastStep(const TextEdit& edit, Kind kind) const
{
    if (!m_lastOpen || m_steps.empty() || kind != m_lastKind)
        return false;
    const TextEdit& last = m_steps.back();
    switch (kind) {
    case Kind::Typing:
        // Typing continues only right after the step's text: a step at 4 inserting "ab" takes the
        // next character at 6.
        return edit.removed.isEmpty() && edit.start == last.start + last.inserted.size();
    case Kind::Backspace:
        return edit.start + edit.removed.size() == last.start;
    case Kind::Delete:
        return edit.start == last.start;
    case Kind::Other:
        break;
    }
    return false;
}

std::optional<TextEdit> EditHistory::undo()
{
    if (!canUndo())
        return std::nullopt;
    // Undo or redo closes the last step, so typing afterwards starts a new one.
    m_lastOpen = false;
    return m_steps[--m_done];
}

std::optional<TextEdit> EditHistory::redo()
{
    if (!canRedo())
        return std::nullopt;
    m_lastOpen = false;
    return m_steps[m_done++];
}

void EditHistory::clear()
{
    m_steps.clear();
    m_done = 0;
    m_lastOpen = false;
}

} // namespace controls
