#pragma once
// The program's windows, each one instance, created on first use.

#include "dictionary/Form3.h"
#include "drill/remword.h"
#include "reader/miniRead.h"
#include "reader/mytxtread.h"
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
inline WindowInstance<reader::miniRead> bigFileViewer;
inline WindowInstance<reader::mytxtread> pacer;

/// The big-file viewer and the reading pacer, loaded when they are not: Alt then F4 unloads them, and their
/// next showing loads them afresh.
reader::miniRead& bigFileViewerWindow();
reader::mytxtread& pacerWindow();

/// Frees every window still loaded, unloaded ones waiting to be freed included. main() calls it once the event
/// loop has ended, while the application object still exists.
void destroyAllWindows();

} // namespace windows
