#pragma once
// What the word-list window needs of the windows above it: the English word speaker and the dictionary window.

namespace shell {

/// Fills wordlists::wordListLinks; the main window's load runs it.
void linkWordListWindow();

} // namespace shell
