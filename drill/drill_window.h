#pragma once
// DrillWindow: the memorisation drill window "单词-智能速记". The card shows the word of the current slot;
// the learner answers with "熟词" and "生词" or the keys V and N; the labels show accuracy, mastered words
// and study time; the lower box shows the known or unfamiliar words, the memory curve or example sentences,
// and a word clicked there is looked up and spoken. The settings panel chooses the course, the start
// position, a fresh start or the resume of the study record. Closing hides the window, asking first whether
// to save unsaved answers, so the drill keeps its state for the whole run. Its load tells the start-up splash
// that a word window has loaded.

#include "drill/course_words.h"
#include "drill/drill_engine.h"
#include "drill/drill_texts.h"
#include "platform/button_call.h"
#include "wordlists/result_lookup.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QTextEdit;
class QTimer;

namespace controls
{
class ToolWindowFrame;
class PictureButton;
} // namespace controls

namespace drill
{

/// What the window needs of windows above it; the main window fills these in when it loads. An empty hook
/// leaves its step out.
struct DrillLinks {
    /// Loads the English word speaker when it is not loaded and returns its speak button, or nullptr.
    std::function<platform::ButtonCall*()> englishSpeaker;
};
inline DrillLinks drillLinks;

class SpeedPanel;

class DrillWindow : public QWidget
{
    Q_OBJECT
  public:
    DrillWindow();
    ~DrillWindow() override;

    // The card, the answers and the labels.
    QTextEdit* cardBox = nullptr;                        // the card
    QPlainTextEdit* explanationBox = nullptr;            // explanation
    QLabel* phoneticLabel = nullptr;                     // phonetic, phonetic font
    QLabel* courseNameLabel = nullptr;                   // course name
    QLabel* masteredLabel = nullptr;                     // mastered words and efficiency
    QLabel* accuracyLabel = nullptr;                     // accuracy
    QLabel* loadTimeLabel = nullptr;                     // time of load
    QLabel* studyTimeLabel = nullptr;                    // study time
    QLabel* shortcutHintLabel = nullptr;                 // shortcut hint
    controls::PictureButton* knownButton = nullptr;      // known
    controls::PictureButton* unfamiliarButton = nullptr; // unfamiliar
    QWidget* answerFrames[2] = {nullptr, nullptr};
    controls::PictureButton* speakerButton = nullptr;  // speak
    controls::PictureButton* settingsButton = nullptr; // settings panel
    controls::PictureButton* collapseButton = nullptr; // collapse and expand the lower area
    controls::PictureButton* copyButton = nullptr;     // copy the lower box
    QCheckBox* muteBox = nullptr;                      // mute
    QTimer* clockTimer = nullptr;

    // The lower box and its views.
    QWidget* viewOptions = nullptr;
    QRadioButton* knownWordsOption = nullptr;      // known words
    QRadioButton* unfamiliarWordsOption = nullptr; // unfamiliar words
    QRadioButton* examplesOption = nullptr;        // example sentences
    QRadioButton* curveOption = nullptr;           // memory curve
    QTextEdit* lowerBox = nullptr;

    // The settings panel and the course picker.
    QWidget* settingsPanel = nullptr;
    QComboBox* courseBox = nullptr;
    QLabel* pickerArrow = nullptr;
    QLineEdit* startNumberBox = nullptr; // start number
    QLineEdit* startWordBox = nullptr;   // start word
    QLabel* startRangeLabel = nullptr;   // range of start numbers
    QLabel* chooseCourseLabel = nullptr;
    controls::PictureButton* applyStartNumberButton = nullptr;
    controls::PictureButton* applyStartWordButton = nullptr;
    controls::PictureButton* resumeButton = nullptr; // 连接上一次学习
    QLabel* startAfreshLabel = nullptr;              // >>清空历史记录
    QWidget* coursePicker = nullptr;
    QListWidget* pickerCategoryList = nullptr;
    QListWidget* pickerCourseList = nullptr;
    controls::PictureButton* pickerOkButton = nullptr;
    controls::PictureButton* pickerCancelButton = nullptr;

    // The speed panel.
    controls::PictureButton* speedButton = nullptr;
    SpeedPanel* speedPanel = nullptr;
    QLabel* speedLabel = nullptr;

    const DrillState& drillState() const { return m_engine.state(); }
    const CourseWords& course() const { return m_course; }
    const QString& courseName() const { return m_courseName; }
    controls::ToolWindowFrame* frame() const { return m_frame; }

    /// The answer buttons and the shortcut keys.
    void answerKnown();
    void answerUnfamiliar();
    void keyV();
    void keyN();

    /// The lower area's toggle, the settings panel's toggle, the copy button and the view choice.
    void toggleLowerArea();
    void toggleSettingsPanel();
    void copyLowerBox();
    void chooseView(QRadioButton* option);
    /// The example sentences of the card word (or its selection) into the lower box.
    void showExamples();
    /// One tick of the drill clock.
    void tickClock();

    /// The course choice (the course box's item chosen, or the picker's OK). The bank is read on a thread of
    /// its own; the drill starts on it once it has been read.
    void chooseCourse();
    /// True while the window reads a file on a thread of its own: the combined dictionary at its load, or a
    /// chosen course's bank until it has been taken or refused.
    bool readingFiles() const { return m_courseLoading || m_dictionaryLoading; }
    void togglePicker();
    void pickerOk();
    void pickerCancel();
    /// The start number applied (both "确 定 " buttons), and ">>清空历史记录".
    void applyStartNumber();
    void startAfresh();

    /// The close button: asks whether to save unsaved answers, then hides the window.
    void closeDrill();
    /// Program exit: asks whether to save unsaved answers; the window ends with the program.
    void askToSaveBeforeExit();
    /// Writes the study record; an empty text means it was saved, else why not.
    QString saveStudyRecord();
    /// "连接上一次学习": restores the saved record, or writes it when there is none yet.
    void resumeStudyRecord();

    /// The speak button, and a word of the lower box spoken unless muted.
    void speakButton();
    void speakClickedWord(const QString& word);
    /// The click lookup of the lower box at the caret, as its mouse-up runs it.
    void lookupClickedWord();

    /// Asks "是否保存学习记录?"; true for Yes. Tests replace it.
    std::function<bool()> askSaveQuestion;
    /// Tells the learner something went wrong (a course that cannot be loaded, a record that cannot be saved
    /// or read). Tests replace it.
    std::function<void(const QString& text)> tellLearner;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildCardArea();
    void buildLabels();
    void buildLowerArea();
    void buildSettingsPanel();
    void buildPicker();
    void buildSpeechControls();
    void connectHandlers();
    void load();
    void layoutDrillWindow();
    void installKeyPreview();

    /// Shows the engine's state and carries out what the call asks of the window.
    void applyEffects(const DrillEffects& effects);
    void showState();
    void refreshViews(const DrillEffects& effects);
    /// Replaces the lower box's text, in the box's own colour.
    void showInLowerBox(const QString& text);
    void showKnownList();
    void showUnfamiliarList();
    void showCurve();
    void cardSelectionChanged();
    void lookupInDictionary(const QString& word);
    void speakCard();
    void speakText(const QString& text);
    QString cardText();
    void startNumberChanged();
    void startWordChanged();
    /// Reads the combined dictionary for the lookups on a thread of its own; until it is read they find
    /// nothing.
    void loadDictionaryLines();
    /// The rest of the course choice, once the named course's bank has been read (nullopt when it could not).
    void startCourse(const QString& name, std::optional<CourseWords> words);
    /// Takes the words read for the named course; without them the course box names the loaded course again
    /// and the learner is told.
    bool takeLoadedCourse(const QString& name, std::optional<CourseWords> words);
    /// Makes words, loaded from the named course, the course of the drill and of the course box.
    void takeCourse(const QString& name, CourseWords words);
    void fillPickerCategories();
    void showPickerCategory(int row);
    void pickCourseItem(int row);
    void placePicker();
    QString recordFolderForReading() const;
    void restoreExampleText();

    controls::ToolWindowFrame* m_frame = nullptr;
    QString m_programFolder;
    QString m_phoneticFontPath;
    bool m_phoneticFontAdded = false;
    CourseWords m_course;
    DrillEngine m_engine{m_course};
    DrillClock m_clock;
    wordlists::DictionaryLines m_dict;
    QString m_courseName;
    QString m_exampleText;
    int m_fullHeight = 0;
    bool m_loadingCourse = false;
    /// Course choices made so far: a bank read for an earlier one is dropped.
    int m_coursesAsked = 0;
    bool m_courseLoading = false;
    bool m_dictionaryLoading = false;
    bool m_showingState = false;
};

} // namespace drill
