#pragma once
// The main window's read-aloud commands: F2 (and menu command 2) reads the page selection aloud with the
// voice service's mixed reading, F4 stops it.

#include <QString>
#include <functional>

namespace speech
{

class VoiceService;

/// readSelectionButton's click. Does nothing while speech is switched off ("no", any case). Otherwise a
/// non-empty selection is handed to the voice's readMixedButton, which supersedes any reading under way;
/// then, also for an empty selection, setPopupCaption gets "暂停朗读 " for the popup menu's pause item
/// pauseReadingItem.
void readAloudCommand(const QString& selection, VoiceService& voice,
                      const std::function<void(const QString&)>& setPopupCaption);

/// F4: raises stopReadingFlag, so a mixed reading ends, and presses the voice's stopButton to silence it
/// now.
void stopReading(VoiceService& voice);

} // namespace speech
