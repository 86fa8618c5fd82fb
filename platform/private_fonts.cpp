#include "platform/private_fonts.h"

#include "platform/regular_file.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QStringList>
#include <QHash>

namespace platform {

namespace {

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

} // namespace

QString addPrivateFont(const QString& path)
{
    const QString key = fontKey(path);
    auto found = loadedFonts().find(key);
    if (found != loadedFonts().end()) {
        ++found->users;
        return found->family;
    }
    // Read as any outside file is, so that a pipe or a device under the font's name stops nothing.
    const FileBytes file = readRegularFile(key, kLargestFontBytes);
    const int id = file ? QFontDatabase::addApplicationFontFromData(file.bytes) : -1;
    if (id < 0)
        return {};
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    loadedFonts().insert(key, LoadedFont{1, families.value(0)});
    return families.value(0);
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
