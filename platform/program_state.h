#pragma once
// Program-wide variables that several windows read and write. They live for the whole run; only the GUI
// thread touches them. Flags are plain bools here (true where the windows store -1).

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
