#pragma once
// What the end-to-end tests do to the real programs on the test display: wait, and drive the pointer,
// keyboard and windows through xdotool.

#include <QString>
#include <QStringList>
#include <functional>

/// Polls until done() holds; false once limitMs has passed (the limit only keeps a broken run from hanging).
bool waitFor(const std::function<bool()>& done, int limitMs = 60000);

/// Runs xdotool with the arguments and returns what it printed, trimmed.
QString xdotool(const QStringList& arguments);
