// ZendrelAuthor: the course authors' way to the authoring tool. It shows the strip that opens the
// authoring window, and ends when the authoring window is closed.

#include "ciphers/authoring_strip.h"
#include "platform/font_substitutions.h"
#include "platform/qt_translations.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    platform::installFontSubstitutions();
    platform::installQtTranslations();
    ciphers::AuthoringStrip strip;
    strip.show();
    return application.exec();
}
