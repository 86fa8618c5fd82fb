#pragma once
// The pointer's shape as the X server shows it now (through XFixes): what a learner sees, which no screenshot
// holds.

#include <QString>

/// The shape's name, size and hotspot and a sum of its pixels, as one text that two equal shapes share; empty
/// when the display cannot be asked.
QString pointerShape();
