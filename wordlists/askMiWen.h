#pragma once
// askMiWen: the word-list window. Its load prefers recorded pronunciations and tells the start-up splash that a
// word window has loaded.

#include <QWidget>

class askMiWen : public QWidget {
public:
    askMiWen();
};
