#include "platform/private_fonts.h"

#include "platform/regular_file.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>
#include <QStringList>

namespace platform
{

namespace
{

constexpr qint64 kLargestFontBytes = 64 * 1024 * 1024;

struct LoadedFont {
    int users = 0;
    QString family;
};

QHash<QString, LoadedFont>& loadedFonts()
{
    static QHash<QString, LoadedFont> fonts;
    return fonts;
}

// One key per file, however the caller spelled its path.
QString fontKey(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// The font's entry, loading the file when it is not loaded yet; nullptr when it cannot be loaded.
LoadedFont* loadedFont(const QString& path)
{
    const QString key = fontKey(path);
    auto found = loadedFonts().find(key);
    if (found != loadedFonts().end())
        return &*found;
    // Read as any outside file is, so that a pipe or a device under the font's name stops nothing.
    const FileBytes file = readRegularFile(key, kLargestFontBytes);
    const int id = file ? QFontDatabase::addApplicationFontFromData(file.bytes) : -1;
    if (id < 0)
        return nullptr;
    return &*loadedFonts().insert(key, LoadedFont{0, QFontDatabase::applicationFontFamilies(id).value(0)});
}

} // namespace

QString phoneticFontFile(const QString& programFolder)
{
    return programFolder + QStringLiteral("/Orvanne.ttf");
}

void preloadPrivateFont(const QString& path)
{
    loadedFont(path);
}

QString addPrivateFont(const QString& path)
{
    LoadedFont* font = loadedFont(path);
    if (!font)
        return {};
    ++font->users;
    return font->family;
}

void removePrivateFont(const QString& path)
{
    // The font itself stays loaded: the toolkit unloads one application font by dropping every application
    // font of the shared font configuration, which the web engine's threads may be matching fonts in at that
    // moment.
    const auto found = loadedFonts().find(fontKey(path));
    if (found != loadedFonts().end() && found->users > 0)
        --found->users;
}

int privateFontUsers(const QString& path)
{
    return loadedFonts().value(fontKey(path)).users;
}

QStringList privateFontFamilies()
{
    QStringList families;
    for (const LoadedFont& font : std::as_const(loadedFonts()))
        families << font.family;
    return families;
}

} // namespace platform
