#pragma once
// Form3: the dictionary window. Its load parks it off the screen, shows it top-most with the phonetic font added
// and centres it; its unload gives the font back and marks the window as no longer in use.

#include <QWidget>

class Form3 : public QWidget {
public:
    Form3();
    /// The unload: removes the phonetic font the load added and empties dictWindowState.
    ~Form3() override;

private:
    QString m_phoneticFontPath;
    bool m_phoneticFontAdded = false;
};
