#pragma once
// Where a test saves a picture of what it showed. The pictures stay in the build's own folder, so suites of
// other clones or builds running at the same time keep theirs.

#include <QString>

/// The build's test pictures folder, made when missing, with `name`.png in it.
QString screenshotPath(const QString& name);
