#pragma once
// What the end-to-end tests see of the test display.

#include <QImage>
#include <QString>
#include <functional>

/// The whole screen as it is now, also saved to `savePath` for a person to look at when one is given.
QImage screenImage(const QString& savePath = {});

/// The screen once `shows` holds for it, looked at again and again until limitMs has passed (then the last
/// look, for which it does not hold); saved as screenImage does.
QImage screenImageWhen(const std::function<bool(const QImage&)>& shows, const QString& savePath = {},
                       int limitMs = 20000);
