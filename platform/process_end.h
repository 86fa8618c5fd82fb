#pragma once
// How a process ends once everything of its own is gone.

namespace platform
{

/// Flushes the standard streams and ends the process with `exitCode` without running the destructors of the
/// libraries' global objects. Qt 6.4's sound engine is one of them: it drops its connection to the sound
/// server without holding back its own event thread, and the sound library then now and then aborts the
/// process
/// ("m->io_events_please_scan == 0"). Call it only after the program's own objects, and with them its saves
/// and locks, are gone.
[[noreturn]] void endProcess(int exitCode);

} // namespace platform
