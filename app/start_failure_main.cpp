// ZendrelStartFailure: tells the learner why the main program cannot start. The starter, which has no window
// of its own, runs it with the message when the program folder is broken; it shows the message in the
// program's message box and ends when the box is answered or closed.

#include "controls/message_box.h"
#include "controls/message_box_window.h"
#include "platform/font_substitutions.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2)
        return 2;
    platform::installFontSubstitutions();
    controls::showMsg(QStringLiteral("系统提示!"),
                      QStringLiteral("\r\n    ") + arguments.at(1) + QStringLiteral("  \r\n"),
                      QStringLiteral("OK"));
    QObject::connect(controls::message_box::box(), &QObject::destroyed, &app, &QCoreApplication::quit);
    return app.exec();
}
