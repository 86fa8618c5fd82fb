/*
 * Makes the screenshot folder when it is missing and returns folder/name.png within it.
 */
#include "screenshot_path.h"

#include "build_paths.h"

#include <QDir>

QString screenshotPath(const QString& name)
{
    const QString folder = build_paths::screenshotFolder();
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name + QStringLiteral(".png");
}
