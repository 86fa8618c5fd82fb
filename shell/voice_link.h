#pragma once
// The Chinese voice window's hidden buttons as the main window and its popup press them. A voice that is not
// loaded has nothing to stop, pause or continue.

class mybox1popCaiD;
class QString;

namespace shell {

void stopVoice();   // cmdspeakend
void pauseVoice();  // CmdspeakZting
void resumeVoice(); // CmdspeakJxu
void applyVoiceRate(); // CmdVoRte, after the speed slider has set the rate

/// F4: raises the stop flag and silences the voice.
void stopReading();
/// readCommand1: reads the page selection aloud in mixed Chinese and English; the popup's pause item follows.
void readSelectionAloud(const QString& selection, mybox1popCaiD* popup);

} // namespace shell
