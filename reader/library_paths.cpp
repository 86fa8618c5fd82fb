#include "reader/library_paths.h"

#include "platform/program_folder.h"
#include "platform/program_state.h"

namespace reader
{

QString libraryFolder()
{
    // The main window sets appFolder late in its load; before that the running program's folder is it.
    const QString programFolder = platform::program::programFolder();
    return programFolder + QStringLiteral("/DATA/");
}

QString documentPathOf(const QString& treePath)
{
    const QString rootPrefix = QLatin1String(treeRootText) + u'\\';
    if (!treePath.startsWith(rootPrefix))
        return {};
    QString relative = treePath.mid(rootPrefix.size());
    relative.replace(u'\\', u'/');
    return libraryFolder() + relative;
}

QString endPath(const QString& path)
{
    return path.mid(path.lastIndexOf(u'\\') + 1);
}

} // namespace reader
