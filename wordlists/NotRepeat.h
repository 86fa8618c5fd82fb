#pragma once
// NotRepeat: the duplicate-word filter window.

#include <QWidget>

class NotRepeat : public QWidget {
public:
    NotRepeat();
};
