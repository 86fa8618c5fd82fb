#pragma once
// WordListWindow: the word-list window "分类排序 - 记忆法". It works on one word bank at a time (a course of
// "codText" or the combined dictionary): the course box and the course picker, the listing panel (part of
// speech and length), the phonetic and word search rows with their histories and the phonetic input panel,
// the result box whose words are looked up in the combined dictionary, the colouring box, speaking and the
// dictionary window. It exists once; closing it hides it, so its state lasts until the program ends.

#include "dictionary/query_history.h"
#include "platform/button_call.h"
#include "wordlists/course_bank.h"
#include "wordlists/result_lookup.h"
#include "wordlists/word_listing.h"

#include <QPoint>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

namespace controls
{
class HeldTextView;
class ToolWindowFrame;
class PictureButton;
} // namespace controls

namespace wordlists
{
class HistoryRow;

/// What the window needs of windows above it; the main window fills these in when it loads. An empty hook
/// leaves its step out.
struct WordListLinks {
    /// Loads the English word speaker (EnglishWordSpeaker) when it is not loaded and returns its speak button
    /// (speakWordButton), or nullptr when it cannot be had.
    std::function<platform::ButtonCall*()> englishSpeaker;
    /// Shows the dictionary window in its normal state with its top left at topLeft (pixels, screen) and puts
    /// word into its English query box.
    std::function<void(QPoint topLeft, const QString& word)> showDictionary;
    /// Hides the dictionary window.
    std::function<void()> hideDictionary;
};
inline WordListLinks wordListLinks;

class WordListWindow : public QWidget
{
    Q_OBJECT
  public:
    /// Loads the window: the dictionary lines, the catalogue and the default course, centred on the screen.
    explicit WordListWindow(QWidget* parent = nullptr);
    /// The unload: gives the phonetic font back.
    ~WordListWindow() override;

    // Course box and picker.
    QComboBox* courseBox = nullptr;
    QLabel* pickerArrow = nullptr;
    QWidget* coursePicker = nullptr;
    QListWidget* pickerCategoryList = nullptr;
    QListWidget* pickerCourseList = nullptr;
    controls::PictureButton* pickerOkButton = nullptr;
    controls::PictureButton* pickerCancelButton = nullptr;

    // Listing panel.
    QLabel* listingToggle = nullptr;
    QWidget* listingPanel = nullptr;
    QComboBox* partOfSpeechBox = nullptr;
    QLineEdit* partOfSpeechField = nullptr;
    QPushButton* partOfSpeechSearchButton = nullptr;
    QComboBox* lengthBox = nullptr;
    QPushButton* lengthSearchButton = nullptr;
    QCheckBox* sortByLengthBox = nullptr;
    QCheckBox* partOfSpeechAndLengthBox = nullptr;
    QCheckBox* withExplanationBox = nullptr;
    QWidget* listingFocusHolder = nullptr;
    QLabel* hintLabel = nullptr;

    // Search rows.
    QComboBox* phoneticBox = nullptr;
    controls::PictureButton* phoneticSearchButton = nullptr;
    QLineEdit* wordBox = nullptr;
    QComboBox* wordHistoryBox = nullptr;
    controls::PictureButton* wordSearchButton = nullptr;
    QCheckBox* containingBox = nullptr;
    QCheckBox* sameBox = nullptr;
    HistoryRow* phoneticRow = nullptr;
    HistoryRow* wordRow = nullptr;

    // Phonetic input.
    QLabel* phoneticPanelToggle = nullptr;
    QWidget* phoneticPanel = nullptr;
    QTextEdit* consonantList = nullptr;
    QTextEdit* vowelList = nullptr;

    // Current word, result box, speech and dictionary.
    QLabel* phoneticLabel = nullptr;
    QLabel* phoneticHintLabel = nullptr;
    QTextEdit* colouringBox = nullptr;
    controls::HeldTextView* resultBox = nullptr;
    QWidget* resultFrame = nullptr;
    controls::PictureButton* speakerButton = nullptr;
    QCheckBox* autoSpeakBox = nullptr;
    QCheckBox* realVoiceBox = nullptr;
    controls::PictureButton* dictionaryButton = nullptr;

    controls::ToolWindowFrame* frame() const { return m_frame; }

    // The bank in use.
    const CourseBank& bank() const { return m_bank; }
    const DictionaryLines& dictLines() const { return m_dict; }
    int resultRows() const { return m_resultRows; }
    bool syllableColouring() const { return m_syllableColouring; }

    /// The course choice (an item chosen in courseBox): loads the course the box's text names, on a thread of
    /// its own; the bank is taken once read, and only the course chosen last. A course whose file has gone
    /// keeps the loaded bank and puts the box back to its course.
    void chooseCourse();
    /// True while the window reads a file on a thread of its own: the combined dictionary at its load, or a
    /// chosen course's bank until it has been taken or refused.
    bool readingFiles() const { return m_courseLoading || m_dictionaryLoading; }
    /// The picker's OK, its Cancel and its opening button.
    void pickerOk();
    void pickerCancel();
    void togglePicker();
    /// The listing panel's toggle (listingToggle), its part-of-speech search (partOfSpeechSearchButton) and
    /// its length search (lengthSearchButton).
    void toggleListingPanel();
    void listByPartOfSpeech();
    void listByLength();
    /// The search buttons of the phonetic row (phoneticSearchButton) and the word row (wordSearchButton).
    void searchPhonetic();
    void searchWord();
    /// The lookup of the word box's text.
    void lookUpCurrentWord();
    /// A click at character position caret of the result box (its mouse-up).
    void resultBoxClicked();
    /// The speak button (speakerButton) and the dictionary button (dictionaryButton).
    void speakCurrentWord();
    void toggleDictionary();
    /// Colours the colouring box's word, and the box's click.
    void colourWord();
    void toggleSyllableColouring();
    /// Writes the phonetic label; while the load has finished its text is taken as storage form.
    void setPhoneticCaption(const QString& caption);
    /// The phonetic input panel's toggle (phoneticPanelToggle) and a symbol list's selection.
    void togglePhoneticPanel();
    void appendSymbol(const QString& symbol);
    /// The conversions as the window applies them: none while the combined course is chosen.
    QString phoneticToFont(const QString& text) const;
    QString phoneticToStorage(const QString& text) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildFrame();
    void buildCourseControls();
    void buildListingPanel();
    void buildSearchRows();
    void buildPhoneticPanel();
    void buildResultControls();
    void load();
    void layoutWordListFrame();
    void fitToResultBox();

    void fillCatalogue();
    void showPickerCategory(int row);
    void pickCourseItem(int row);
    void setOptionChecks(QCheckBox* clicked);
    void sortResultByLength();
    void searchPhoneticContaining();
    void searchWordContaining();
    void showResult(const QString& text, bool blackText = false);
    void setStatus(const QString& text);
    void limitResultSelection();
    void dropResultSelection();
    void applyColouringFocusRule();
    void placeHintBesidePhonetic();
    void resultTextChanged();
    void resultSelectionChanged();
    void wordBoxChanged();
    void typingShortcuts();
    void setModeCheck(QCheckBox* clicked);

    controls::ToolWindowFrame* m_frame = nullptr;
    QString m_phoneticFontPath;
    QString m_phoneticFamily;

    CourseBank m_bank;
    QString m_loadedCourse;
    /// Course choices made so far: a bank read for an earlier one is dropped.
    int m_coursesAsked = 0;
    bool m_courseLoading = false;
    bool m_dictionaryLoading = false;
    DictionaryLines m_dict;
    EntryParts m_entry;

    ResultLines m_listing;
    int m_resultRows = 0;
    qsizetype m_resultTextLength = 0;
    int m_longestHeadword = 0;
    QString m_partOfSpeechKey;
    bool m_listingRunning = false;

    bool m_syllableColouring = false;
    bool m_formLoaded = false;
    bool m_fillingResult = false;
};

} // namespace wordlists
