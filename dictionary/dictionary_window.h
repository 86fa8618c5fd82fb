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

namespace dictionary
{

class DictHistoryRow;
class DictView;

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
    QLineEdit* mouseWordRow;                          // the word under the pointer in the page
    QLineEdit* englishRow;                            // the English query
    QLineEdit* selectionRow;                          // the selection made in the page
    QLabel* phoneticLabel;                            // phonetic transcription, phonetic font
    QLabel* resultLabel;                              // explanation or pinyin
    QCheckBox* autoSpeakBox;                          // 自动: auto-speak
    QCheckBox* ignoreCaseBox;                         // 忽略大小写
    controls::PictureButton* sentencesButton;         // 英文例句
    controls::PictureButton* chineseDictionaryButton; // 汉语词典
    controls::PictureButton* findButton;              // 查找
    controls::PictureButton* speakerButton;           // speaker
    DictView* pageView;
    QWidget* pageFrame; // the page's frame

    DictHistoryRow* englishHistory;   // englishRow's history
    DictHistoryRow* selectionHistory; // selectionRow's history

    /// The word the pinyin and English-entry lookups read.
    QString lookupWord;
    /// "star" while a sentence search runs, "end" after it.
    QString sentenceSearchMark;
    /// The last sentences (HTML) and the last character entry.
    QString sentenceResult;
    QString characterEntry;
    bool navigationLocked = false;
    bool dictLookupBusy = false;

    // The window's commands, as its hidden buttons and its picture buttons run them.
    void lookupPinyinInDict();    // the pinyin of lookupWord
    void lookupEnglishInDict();   // the English entry of lookupWord
    void lookupSelectionInDict(); // chineseDictionaryButton "汉语词典"
    void searchSentencesInDict(); // sentencesButton "英文例句"
    void writeSentencePage();     // the page of sentenceResult
    /// Looks the selection row's character up on a thread of its own, then writes
    /// the page with the entry; only the page asked for last is written.
    void writeCharacterPage();
    void speakRows();      // speakerButton
    void openFindDialog(); // findButton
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
    QWidget* m_mouseWordFrame; // around mouseWordRow
    QWidget* m_englishFrame;   // around englishRow
    QWidget* m_selectionFrame; // around selectionRow
    QLabel* m_mouseWordCaption;
    QLabel* m_selectionCaption;
};

} // namespace dictionary
