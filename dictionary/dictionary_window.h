#pragma once
// DictionaryWindow: the dictionary window "中英文词典". Three input rows (the word under the pointer in its
// page, the English query with its example sentences, the selection made in its page), two result labels and
// a web view for the sentence and character pages. Words are looked up as they arrive and spoken when
// auto-speak is on; the two query rows keep back, forward and drop-down histories. Closing hides it with all
// its state, whether by its close button, Alt then F4 or the window manager; the main window unloads it.

#include "platform/button_call.h"

#include <QString>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace controls
{
class ToolWindowFrame;
class PictureButton;
} // namespace controls

namespace lookup
{
class DictHistoryRow;
class DictView;
} // namespace lookup

class DictionaryWindow : public QWidget
{
    Q_OBJECT
  public:
    /// The load: parks the window off the screen, shows it top-most with the phonetic font added, opens an
    /// empty page, centres it and rounds its top corners.
    DictionaryWindow();
    /// The unload: gives the phonetic font back and empties dictWindowState.
    ~DictionaryWindow() override;

    // The rows and results.
    QLineEdit* StText3;                     // mouse-word row
    QLineEdit* StText1;                     // English query row
    QLineEdit* StText2;                     // selection row
    QLabel* stLabel4;                       // phonetic transcription, phonetic font
    QLabel* stLabel3;                       // explanation or pinyin
    QCheckBox* Check1;                      // 自动: auto-speak
    QCheckBox* Check2;                      // 忽略大小写
    controls::PictureButton* StCommand3;    // 英文例句
    controls::PictureButton* StCommand7;    // 汉语词典
    controls::PictureButton* findButton;    // 查找
    controls::PictureButton* speakerButton; // speaker
    lookup::DictView* myweb;
    QWidget* stPicture1; // the page's frame

    lookup::DictHistoryRow* historyA; // StText1
    lookup::DictHistoryRow* historyB; // StText2

    /// The Tag of stLabel3: the word the pinyin and English-entry lookups read.
    QString lookupWord;
    /// The Tag of StText1: "star" while a sentence search runs, "end" after it.
    QString sentenceSearchMark;
    /// The Tags of StCommand3 and StCommand7: the last sentences (HTML) and the last character entry.
    QString sentenceResult;
    QString characterEntry;
    bool navigationLocked = false;
    bool dictLookupBusy = false;

    // The window's commands, as its hidden buttons and its picture buttons run them.
    void lookupPinyinInDict();    // stCommand2
    void lookupEnglishInDict();   // stCommand6
    void lookupSelectionInDict(); // StCommand7 "汉语词典"
    void searchSentencesInDict(); // StCommand3 "英文例句"
    void writeSentencePage();     // stCommand1
    /// stCommand8: looks the selection row's character up on a thread of its own (Command21), then writes
    /// the page with the entry; only the page asked for last is written.
    void writeCharacterPage();
    void speakRows();             // speakerButton
    void openFindDialog();        // findButton
    /// The page's report (the web view's title change).
    void dictPageReport(const QString& title, const QString& status, const QString& selection);

    /// The program folder the window reads its data files from.
    QString programFolder() const { return m_programFolder; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildRows();
    void buildResults();
    void buildHistories();
    void layoutWindow();
    enum class ResultPlace { AfterPhonetic, AtPage };
    void placeResult(ResultPlace place);
    void setResult(const QString& explanation);
    void onSelectionRowChanged(const QString& text);
    void onMouseWordRowChanged(const QString& text);
    void onSelectionRowEnter();
    /// Runs a lookup that shares dictLookupBusy. A request that finds a lookup running waits for its end
    /// and then runs with the word as it stands then, so the newest word always gets its result.
    void runSharedLookup(void (DictionaryWindow::*lookup)());

    controls::ToolWindowFrame* m_frame;
    QString m_programFolder;
    QString m_phoneticFontPath;
    bool m_phoneticFontAdded = false;
    QString m_phoneticFamily;
    /// dotStripped: the last change of the selection row removed a leading dot.
    bool m_dotStripped = false;
    void (DictionaryWindow::*m_waitingLookup)() = nullptr;
    int m_characterPagesAsked = 0;
    QWidget* m_shape1; // around StText3
    QWidget* m_shape4; // around StText1
    QWidget* m_shape2; // around StText2
    QLabel* stLabel1;
    QLabel* stLabel2;
};
