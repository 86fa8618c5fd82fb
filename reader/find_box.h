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
class PictureButton;
}

namespace reader
{

class ReaderView;
class TextLoader;

class FindBox : public QWidget
{
    Q_OBJECT
  public:
    /// Loads the box: sized to its picture, top-most, `platform::program::lookupText` in its text box.
    FindBox(TextLoader& loader, ReaderView& view, QWidget* parent = nullptr);
    ~FindBox() override;

    QLineEdit* findTextBox = nullptr;
    QLabel* countLabel = nullptr;

    controls::PictureButton* findNextButton = nullptr;   // "查下一个 "
    controls::PictureButton* restartButton = nullptr;    // "重新开始>> "
    controls::PictureButton* findAllButton = nullptr;    // "全文查找 "
    controls::PictureButton* clearMarksButton = nullptr; // "清除标志 "
    controls::PictureButton* exitButton = nullptr;       // "退  出"

    /// The options as their first pictures' Tags hold them ("vTrue" / "vFalse").
    bool caseOptionOn() const;
    bool wholeWordOptionOn() const;
    /// Ticks or unticks both options, as a click on their pictures does.
    void setOptions(bool caseSensitive, bool wholeWord);

    /// The full-text search over the open document. The window goes on answering while it runs: a
    /// document still being read is searched once it is read, and the count is shown once made.
    void findFullText();
    /// Find next in the page.
    void findNext();

  private:
    void runFullTextSearch(const QString& word, bool caseSensitive, bool wholeWord);
    void showCount(int count);

    /// Moves the box out of the way of the match the page has just selected.
    void stepAsideFromMatch();
    /// Moves the box so that it leaves `match` (on the screen) free.
    void moveClearOf(const QRect& match);

    struct Controls;
    Controls* m_controls;
    TextLoader& m_loader;
    ReaderView& m_view;
};

} // namespace reader
