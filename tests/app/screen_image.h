#pragma once
// What the end-to-end tests see of the test display.

#include <QImage>
#include <QString>

/// The whole screen as it is now, also saved to `savePath` for a person to look at when one is given.
QImage screenImage(const QString& savePath = {});
