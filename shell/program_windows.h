#pragma once
// The program's windows, each one instance, created on first use.

#include "dictionary/Form3.h"
#include "drill/remword.h"
#include "shell/mybox1.h"
#include "shell/window_instance.h"
#include "speech/Form22.h"
#include "speech/Form33.h"
#include "speech/newluyin.h"
#include "wordlists/askMiWen.h"
#include "wordlists/NotRepeat.h"

namespace windows {

inline WindowInstance<mybox1> mainWindow;
inline WindowInstance<Form3> dictionary;
inline WindowInstance<newluyin> recorder;
inline WindowInstance<askMiWen> wordList;
inline WindowInstance<NotRepeat> duplicateFilter;
inline WindowInstance<remword> drill;
/// The Chinese voice.
inline WindowInstance<Form33> voice;
/// The English word speaker.
inline WindowInstance<Form22> englishReader;

/// Frees every window still loaded, unloaded ones waiting to be freed included. main() calls it once the event
/// loop has ended, while the application object still exists.
void destroyAllWindows();

} // namespace windows
