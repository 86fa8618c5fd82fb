#pragma once
// The find box: a small borderless, always-on-top window over the reader with find next, a full-text
// search that marks every match in red and counts them, the letter-case and whole-word options, a
// refresh of the reader view, a button that clears the marks and one that hides the box.

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;

namespace controls
{
class mybianButon;
}

namespace reader
{

class ReaderView;
class TextLoader;

class mybox1Find : public QWidget
{
    Q_OBJECT
  public:
    /// Loads the box: sized to its picture, top-most, `program::lookupText` in its text box.
    mybox1Find(TextLoader& loader, ReaderView& view, QWidget* parent = nullptr);
    ~mybox1Find() override;

    QLineEdit* myText1 = nullptr;
    QLabel* LabelCouNt = nullptr;

    controls::mybianButon* mybianButon3 = nullptr; // "查下一个 "
    controls::mybianButon* mybianButon4 = nullptr; // "重新开始>> "
    controls::mybianButon* mybianButon5 = nullptr; // "全文查找 "
    controls::mybianButon* mybianButon1 = nullptr; // "清除标志 "
    controls::mybianButon* mybianButon2 = nullptr; // "退  出"

    /// The options as their first pictures' Tags hold them ("vTrue" / "vFalse").
    bool caseOptionOn() const;
    bool wholeWordOptionOn() const;
    /// Ticks or unticks both options, as a click on their pictures does.
    void setOptions(bool caseSensitive, bool wholeWord);

    /// The full-text search over the open document; ignored while one runs.
    void findFullText();
    /// Find next in the page.
    void findNext();

  private:
    /// Moves the box out of the way of the match the page has just selected.
    void stepAsideFromMatch();
    /// Moves the box so that it leaves `match` (on the screen) free.
    void moveClearOf(const QRect& match);

    struct Controls;
    Controls* m_controls;
    TextLoader& m_loader;
    ReaderView& m_view;
    bool m_fullTextBusy = false;
};

} // namespace reader
