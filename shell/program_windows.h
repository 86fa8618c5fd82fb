#pragma once
// The program's windows, each one instance, created on first use.

#include "dictionary/dictionary_window.h"
#include "drill/drill_window.h"
#include "reader/big_file_viewer.h"
#include "reader/reading_pacer.h"
#include "shell/main_window.h"
#include "shell/window_instance.h"
#include "speech/english_word_speaker.h"
#include "speech/sound_recorder_window.h"
#include "speech/voice_service.h"
#include "wordlists/filter_window.h"
#include "wordlists/word_list_window.h"

namespace shell::windows
{

inline WindowInstance<MainWindow> mainWindow;
inline WindowInstance<dictionary::DictionaryWindow> dictionary;
inline WindowInstance<speech::SoundRecorderWindow> recorder;
inline WindowInstance<wordlists::WordListWindow> wordList;
inline WindowInstance<wordlists::FilterWindow> duplicateFilter;
inline WindowInstance<drill::DrillWindow> drill;
/// The Chinese voice.
inline WindowInstance<speech::VoiceService> voice;
/// The English word speaker.
inline WindowInstance<speech::EnglishWordSpeaker> englishReader;
inline WindowInstance<reader::BigFileViewer> bigFileViewer;
inline WindowInstance<reader::ReadingPacer> pacer;

/// The big-file viewer and the reading pacer, loaded when they are not: Alt then F4 unloads them, and their
/// next showing loads them afresh.
reader::BigFileViewer& bigFileViewerWindow();
reader::ReadingPacer& pacerWindow();

/// Frees every window still loaded, unloaded ones waiting to be freed included. main() calls it once the
/// event loop has ended, while the application object still exists.
void destroyAllWindows();

} // namespace shell::windows
