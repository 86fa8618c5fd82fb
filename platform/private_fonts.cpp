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
    int id = -1;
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
    loadedFonts().insert(key, LoadedFont{id, 1, families.value(0)});
    return families.value(0);
}

void removePrivateFont(const QString& path)
{
    const auto found = loadedFonts().find(fontKey(path));
    if (found == loadedFonts().end())
        return;
    if (--found->users > 0)
        return;
    QFontDatabase::removeApplicationFont(found->id);
    loadedFonts().erase(found);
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
