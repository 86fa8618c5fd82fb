#pragma once
// remword: the memorisation drill window. Its load tells the start-up splash that a word window has loaded.

#include <QWidget>

class remword : public QWidget {
public:
    remword();
};
