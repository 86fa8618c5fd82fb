#pragma once
// The program's own message box, as any window calls it. The box is modeless: showMsg returns at once and
// the caller reads the answer later from msgAnswer.

#include <QString>

namespace controls
{

class MessageBoxWindow;

namespace message_box
{

/// The last non-empty title and text, and the last mode that was "OK" or "YESNO".
inline QString msgTitle;
inline QString msgText;
inline QString msgMode;
/// "" while a box is up and unanswered; "YES", "OK" or "NO" after an answer button, until the next call.
inline QString msgAnswer;
/// True only while an answer button is being handled.
inline bool msgAnswering = false;

/// The box while it is loaded, else nullptr.
MessageBoxWindow* box();
/// Stores an answer and applies the stored title, text and mode to the box again.
void setMsgAnswer(const QString& answer);
/// What an answer button does: stores the answer and closes the box.
void answer(const QString& answer);
/// Closes the box, keeping the stored answer.
void unloadBox();

} // namespace message_box

/// Shows the box, or updates it while it is up: mode "OK" shows "确 定 ", "YESNO" shows "是 " and "否  "
/// (exact case; any other mode keeps the buttons); an empty title or text keeps the previous one.
/// Returns msgAnswer, which a call from outside the box has just cleared.
QString showMsg(const QString& title, const QString& text, const QString& mode);

} // namespace controls
