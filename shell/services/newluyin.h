#pragma once
// newluyin: the sound recorder window. Its load parks it off the screen and centres it; its unload marks the
// recorder as no longer in use.

#include <QWidget>

class newluyin : public QWidget {
public:
    newluyin();
    /// The unload: empties recorderWindowState.
    ~newluyin() override;
};
