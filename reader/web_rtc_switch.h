#pragma once
// No view of the program may send anything over the network, and WebRTC opens UDP sockets of its own
// that no request interceptor sees. The engine is told at start to send no UDP but through a proxy,
// and the program has none.

namespace reader
{

/// Adds the switch to the engine's command line (QTWEBENGINE_CHROMIUM_FLAGS). It must run before the
/// first web engine object exists; registerPageScheme() runs it.
void switchOffWebRtcUdp();

} // namespace reader
