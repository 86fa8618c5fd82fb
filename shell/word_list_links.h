#pragma once
// What the word-list window and the drill need of the windows above them: the English word speaker and the
// dictionary window.

namespace shell
{

/// Fills wordlists::wordListLinks; the main window's load runs it.
void linkWordListWindow();
/// Fills drill::drillLinks; the main window's load runs it.
void linkDrillWindow();

} // namespace shell
