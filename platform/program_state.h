#pragma once
// Program-wide variables that several windows read and write. They live for the whole run; only the GUI
// thread touches them. Flags are plain bools here (true where the windows store -1).
//
// The program-wide objects whose types belong to a higher layer live with those types, since this layer
// includes none of them:
// - the message box's stored title, text, mode and answer: controls/message_box.h (controls::message_box);
// - the entry found last and the lookup's cancel flag: dictionary/word_entry_lookup.h; the sentence scan's
//   busy flag: dictionary/example_sentences.h;
// - the dictionary window's voices: dictionary/dict_speech.h (dictionaryVoices); how long a data file's stamp
//   is trusted: dictionary/indexed_data_file.h (dataFileRecheckInterval);
// - the hooks through which the word-list window and the drill reach windows above them, filled in by the
//   main window: wordlists/word_list_window.h (wordListLinks), drill/drill_window.h (drillLinks);
// - the English voice: speech/english_voice.h (englishVoice());
// - the windows, one instance each: shell/program_windows.h (shell::windows).

#include "platform/program_folder.h"

#include <QString>
#include <array>

namespace platform::program
{

// Switches shared between windows: "yes" or "no" (empty until the main window's load fills them).
inline QString wordCaptureSwitch;
inline QString readAloudSwitch;
// Prefer recorded pronunciations over the synthetic English voice.
inline bool realVoiceSwitch = false;
// The quick lookup lower-cases English words before looking them up.
inline bool ignoreCaseLookup = false;

// Stop and state flags.
inline bool stopReadingFlag = false;
inline bool searchStopFlag = false;
inline bool englishReaderLoaded = false;
inline bool dictOpenedFromWordList = false;
// "show", "mini" or empty.
inline QString dictWindowState;
inline QString recorderWindowState;

// [0]: the main window has loaded; [1]: a word window has loaded. Read and cleared by the start-up splash.
inline std::array<bool, 2> splashReadyFlags{false, false};

inline QString appFolder;
/// The program folder the windows read from and write to: appFolder once the main program has set it (the
/// authoring program never does), else the running executable's.
inline QString programFolder()
{
    return appFolder.isEmpty() ? platform::appFolder() : appFolder;
}
// Folder, with its trailing separator, of the file last chosen in an open or save dialog.
inline QString lastDialogFolder;
// The first 60 characters of the quick-lookup box.
inline QString lookupText;

// Page settings read by the page writer and written by the popup menu.
inline int pageFontSize = 11;
inline QString pageFontFace = QStringLiteral("宋体");
inline QString pageTextColor = QStringLiteral("black");
inline QString pageBoldTag;

// Menu bar state.
inline bool menuOpenFlag = false;
inline int menuIndex = 0;

// Rate of the Chinese voice, -10 to 10, set by the main window's speed slider.
inline int speechRate = 0;

// Reader state.
inline QString currentDocumentPath;
inline QString pageFindText;
inline QString fullTextResult;
inline int highlightCount = 0;
inline bool findCaseSensitive = false;
inline bool findWholeWord = false;

} // namespace platform::program
