#pragma once

namespace shell
{

/// The exit command: stops a reading in progress, unloads the voice windows and the main window, and ends the
/// event loop. The windows still loaded are freed when main() returns, so devices and files are released.
void exitProgram();

} // namespace shell
