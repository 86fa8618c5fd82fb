#pragma once
// The Chinese voice window's hidden buttons as the main window and its popup press them. A voice that is not
// loaded has nothing to stop, pause or continue.

class QString;

namespace shell
{

class ReaderPopupMenu;

void stopVoice();      // stopButton
void pauseVoice();     // pauseButton
void resumeVoice();    // resumeButton
void applyVoiceRate(); // applyRateButton, after the speed slider has set the rate

/// F4: raises the stop flag and silences the voice.
void stopReading();
/// readSelectionButton: reads the page selection aloud in mixed Chinese and English; the popup's pause item
/// follows.
void readSelectionAloud(const QString& selection, ReaderPopupMenu* popup);

} // namespace shell
