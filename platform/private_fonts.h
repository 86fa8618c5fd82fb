#pragma once
// Font files the program brings along (the phonetic font), shared by several windows that each add
// the file when they load and remove it when they unload. GUI thread only.
//
// Loading a font changes the font configuration the toolkit shares with the web engine, whose threads match
// fonts in it with no lock between them: a font loaded while a page draws text can crash the program. The
// program therefore loads its fonts at its start, before any page exists (preloadPrivateFont); the windows'
// later adds then only count their users.

#include <QString>
#include <QStringList>

namespace platform
{

/// The phonetic font file of a program folder.
QString phoneticFontFile(const QString& programFolder);

/// Loads the font file into the application's fonts, where it stays until the program ends, without adding a
/// user. A file that cannot be loaded is left for the users to try again.
void preloadPrivateFont(const QString& path);

/// Adds one user of the font file; the first user loads it into the application's fonts, where it stays until
/// the program ends. Returns the file's family name, or an empty string (and no user added) when it cannot be
/// loaded.
QString addPrivateFont(const QString& path);

/// Drops one user of the font file; the font stays loaded for the next one (see private_fonts.cpp). Nothing
/// happens for a file that has no users.
void removePrivateFont(const QString& path);

/// How many users hold the font file now (0 when none does or it is not loaded).
int privateFontUsers(const QString& path);

/// The families of the font files loaded so far. Only the program's own windows can use them.
QStringList privateFontFamilies();

} // namespace platform
