// The yardstick for a window's start: a plain Qt Widgets window, as small a program as shows one. It runs
// until it is ended.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(366, 211);
    window.show();
    return app.exec();
}
