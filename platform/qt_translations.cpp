#include "platform/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

namespace platform
{

int installQtTranslations()
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    int loaded = 0;
    for (const QString& catalogue :
         {QStringLiteral("qtbase"), QStringLiteral("qtmultimedia"), QStringLiteral("qtwebengine")}) {
        // Owned by the application, which keeps every installed translator for its whole run.
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(catalogue + QStringLiteral("_zh_CN"), folder) &&
            QCoreApplication::installTranslator(translator))
            ++loaded;
        else
            delete translator;
    }
    return loaded;
}

} // namespace platform
