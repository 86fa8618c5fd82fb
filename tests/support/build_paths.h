#pragma once
// Where this clone and its build are, for tests and benchmarks. The folders are written into one small file
// the build generates (build_paths.cpp.in) instead of onto every test's compile line, so the compiler cache
// serves the same objects to clones in other folders.

#include <QString>

namespace build_paths
{

/// The clone's top folder.
QString sourceFolder();

/// The program folder the build writes: both programs and every data file.
QString programFolder();

/// The build-time data tool.
QString dataTool();

/// Where tests save pictures of what they showed, for a person to look at.
QString screenshotFolder();

#ifdef ZENDREL_TEST_AREA
/// The fixtures of the tests in the calling test's own folder, tests/<area>/fixtures.
inline QString fixtureFolder()
{
    return sourceFolder() + QStringLiteral("/tests/" ZENDREL_TEST_AREA "/fixtures");
}
#endif

} // namespace build_paths
