// The drill window's controls, in their design places (twips), and the wiring of their events.

#include "drill/drill_window.h"

#include "controls/builtin_pictures.h"
#include "controls/picture_button.h"
#include "controls/plain_text.h"
#include "controls/tool_window_frame.h"
#include "controls/twips_place.h"
#include "drill/drill_look.h"
#include "drill/speed_panel.h"
#include "speech/speaker_picture.h"
#include "wordlists/picker_lists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>

using controls::PictureButton;
using controls::placeTwips;
using drill::look::setColour;
using drill::look::songFont;

namespace
{

// Every label is a plain label in the song font, 9 points and the fore colour unless given
// otherwise, placed in twips on its parent.
QLabel* label(QWidget* parent, const QString& text, int left, int top, int width, int height,
              const QColor& colour = drill::look::kForeColour, double points = 9)
{
    auto* created = controls::plainLabel(parent, text);
    created->setFont(songFont(points));
    setColour(created, QPalette::WindowText, colour);
    placeTwips(created, left, top, width, height);
    return created;
}

// Every button gets its caption in the 9.75-point song font and its place in twips.
PictureButton* button(QWidget* parent, const QString& caption, int left, int top, int width, int height)
{
    auto* created = new PictureButton(parent);
    created->setCaption(caption);
    created->setCaptionFont(songFont(9.75));
    placeTwips(created, left, top, width, height);
    return created;
}

// The frame is a border drawn 3 pixels outside the button on each side. It ignores the mouse, so
// clicks reach the button, and it is lowered beneath the button.
QWidget* frameAround(QWidget* parent, QWidget* inside)
{
    auto* frame = new QWidget(parent);
    // A styled background lets the style sheet set in setFrameColour draw the border on a plain
    // QWidget.
    frame->setAttribute(Qt::WA_StyledBackground);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The frame copies the button's geometry once, so the button must already be placed, and later
    // moves of the button are not followed.
    frame->setGeometry(inside->geometry().adjusted(-3, -3, 3, 3));
    drill::setFrameColour(frame, drill::look::kAnswerFrameColour);
    frame->lower();
    return frame;
}

QRadioButton* viewOption(QWidget* row, const QString& caption, int left, int width)
{
    auto* option = new QRadioButton(caption, row);
    option->setFont(songFont(9));
    // The views are chosen by hand: none is chosen at load, and the window unchooses the example view itself.
    option->setAutoExclusive(false);
    // Each option is 300 twips high at the top of its row. Its left edge is given in twips within
    // the row.
    placeTwips(option, left, 0, width, 300);
    return option;
}

} // namespace

namespace drill
{

void setFrameColour(QWidget* frame, const QColor& colour)
{
    frame->setStyleSheet(QStringLiteral("border: 2px solid %1; background: transparent;").arg(colour.name()));
    // The colour is also stored as a property, so it can be read back without parsing the style
    // sheet.
    frame->setProperty("frameColour", colour);
}

void DrillWindow::buildCardArea()
{
    cardBox = new QTextEdit(this);
    cardBox->setObjectName(QStringLiteral("cardBox"));
    // The card is read, selected and looked up, never typed into: V and N answer wherever it has the focus.
    cardBox->setReadOnly(true);
    // Selection by mouse and keyboard only; the card has no caret editing.
    cardBox->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    cardBox->setAcceptRichText(false);
    // No scroll bars appear: the card is a single word in 18-point type.
    cardBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cardBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont cardFont(QStringLiteral("Arial Black"));
    cardFont.setPointSize(18);
    cardFont.setBold(true);
    cardBox->setFont(cardFont);
    // This is the card's text until showState writes the engine's card.
    cardBox->setPlainText(QStringLiteral("yes"));
    placeTwips(cardBox, 390, 560, 4010, 720);

    // The speak button has no caption; its pictures come from the speech module.
    speakerButton = button(this, QString(), 4500, 560, 480, 330);
    speakerButton->setToolTip(QStringLiteral("朗读"));
    speech::giveSpeakerPictures(speakerButton);
    settingsButton = button(this, QStringLiteral(" "), 4500, 950, 480, 330);
    settingsButton->setToolTip(QStringLiteral("设置"));

    // The phonetic label is orange at 15 points. load clears the "---" text and may give the label
    // the private phonetic font.
    phoneticLabel = label(this, QStringLiteral("---"), 390, 1330, 4500, 420, QColor(0xFF, 0x80, 0x00), 15);

    explanationBox = new QPlainTextEdit(this);
    explanationBox->setObjectName(QStringLiteral("explanationBox"));
    explanationBox->setReadOnly(true);
    explanationBox->setFont(songFont(15, true));
    explanationBox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setColour(explanationBox, QPalette::Base, drill::look::kExplanationColour);
    placeTwips(explanationBox, 390, 1800, 4590, 900);

    // The captions carry leading blanks, while hostText has none. showState later replaces both
    // from the engine's state.
    knownButton = button(this, QStringLiteral("  熟词"), 5150, 1830, 1450, 480);
    knownButton->hostText = QStringLiteral("熟词");
    unfamiliarButton = button(this, QStringLiteral("  生词"), 6850, 1830, 1450, 480);
    unfamiliarButton->hostText = QStringLiteral("生词");
    // The frames are made after the buttons are placed, because frameAround copies their geometry.
    answerFrames[0] = frameAround(this, knownButton);
    answerFrames[1] = frameAround(this, unfamiliarButton);
}

void DrillWindow::buildLabels()
{
    courseNameLabel =
        label(this, QStringLiteral("大学英语第一册"), 5150, 560, 3300, 330, drill::look::kForeColour, 10.5);
    masteredLabel = label(this, QStringLiteral("已经掌握: 0个"), 5150, 950, 3300, 700, drill::look::kGrey);
    // Word wrap and a 700-twip height let the efficiency text run to a second line.
    masteredLabel->setWordWrap(true);
    masteredLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    shortcutHintLabel =
        label(this, QStringLiteral("快捷键: 熟词V,生词N"), 5150, 2420, 3300, 300, drill::look::kGrey);

    loadTimeLabel = label(this, QStringLiteral("登陆: "), 390, 5950, 2000, 300, drill::look::kGreen);
    studyTimeLabel = label(this, QStringLiteral("累计: "), 2450, 5950, 2000, 300, drill::look::kGreen);
    accuracyLabel = label(this, QStringLiteral("准确率: 0/0"), 4500, 5950, 1900, 300, drill::look::kGreen);

    // The one-second timer is not started here. load's last step starts it, or an answer whose
    // effects ask for the clock.
    clockTimer = new QTimer(this);
    clockTimer->setInterval(1000);
}

void DrillWindow::buildLowerArea()
{
    // This caption equals kCollapsedCaption, and toggleLowerArea compares against it.
    collapseButton = button(this, QStringLiteral("查看<<  "), 390, 2740, 1100, 300);

    viewOptions = new QWidget(this);
    viewOptions->setObjectName(QStringLiteral("viewOptions"));
    placeTwips(viewOptions, 1600, 2740, 3600, 300);
    // The four options sit left to right in the row, starting at 0, 850, 1500 and 2150 twips.
    examplesOption = viewOption(viewOptions, QStringLiteral("例句"), 0, 800);
    knownWordsOption = viewOption(viewOptions, QStringLiteral("熟"), 850, 600);
    unfamiliarWordsOption = viewOption(viewOptions, QStringLiteral("生"), 1500, 600);
    curveOption = viewOption(viewOptions, QStringLiteral("记忆曲线"), 2150, 1400);
    // The row stays hidden until toggleLowerArea expands the lower area.
    viewOptions->hide();

    lowerBox = new QTextEdit(this);
    lowerBox->setObjectName(QStringLiteral("lowerBox"));
    // The box is read-only and plain-text. Clicks in it select text and feed the click lookup
    // through the window's filter on its viewport.
    lowerBox->setReadOnly(true);
    lowerBox->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    lowerBox->setAcceptRichText(false);
    lowerBox->setFont(songFont(10.5));
    placeTwips(lowerBox, 390, 3240, 7815, 2595);

    // The copy button copies whatever view the lower box shows, not only the example sentences.
    copyButton = button(this, QStringLiteral("复制例句 "), 6900, 5920, 1300, 330);
}

void DrillWindow::buildSpeechControls()
{
    // "<<" shows while the speed panel is hidden; the speed button's click handler flips the
    // caption.
    speedButton = button(this, QStringLiteral("音速<<  "), 5300, 2740, 1100, 300);
    muteBox = new QCheckBox(QStringLiteral("静音"), this);
    muteBox->setFont(songFont(9));
    placeTwips(muteBox, 6550, 2740, 900, 300);

    // The speed panel and its label start hidden and are shown together by the speed button.
    speedPanel = new drill::SpeedPanel(this);
    placeTwips(speedPanel, 5300, 3120, 2400, 300);
    speedPanel->hide();
    speedLabel = label(this, QStringLiteral("170"), 7750, 3120, 600, 300);
    speedLabel->hide();
}

void DrillWindow::buildSettingsPanel()
{
    settingsPanel = new QWidget(this);
    // The style sheet selects by this object name, so the background and border apply to the panel
    // only and not to its children.
    settingsPanel->setObjectName(QStringLiteral("bkPicture1"));
    settingsPanel->setAttribute(Qt::WA_StyledBackground);
    settingsPanel->setStyleSheet(QStringLiteral("#bkPicture1 { background: %1; border: 1px solid %2; }")
                                     .arg(drill::look::kPanelColour.name(), QColor(125, 166, 255).name()));
    placeTwips(settingsPanel, 4500, 1280, 3765, 3285);
    settingsPanel->hide();
    const QColor numbered = drill::look::kNumberedLabelColour;

    courseBox = new QComboBox(settingsPanel);
    courseBox->setObjectName(QStringLiteral("courseBox"));
    // Courses come only from the catalogue: typed keys never edit the box.
    courseBox->setEditable(false);
    placeTwips(courseBox, 120, 120, 3100, 330);
    // The arrow is a label used as a button: the window's event filter opens and closes the picker
    // on its release.
    pickerArrow = controls::plainLabel(settingsPanel);
    pickerArrow->setToolTip(QStringLiteral("按类别选择课程"));
    pickerArrow->setScaledContents(true);
    pickerArrow->setPixmap(QPixmap::fromImage(
        controls::scrollPicture(controls::ScrollPicture::DownArrow, controls::PictureSlot::Normal)));
    placeTwips(pickerArrow, 3280, 120, 330, 330);
    chooseCourseLabel = label(settingsPanel, QStringLiteral("--------------选择课程--------------"), 0, 480,
                              3700, 270, numbered);
    // The label is sized to its text, because toggleSettingsPanel centres it using its width.
    chooseCourseLabel->adjustSize();

    label(settingsPanel, QStringLiteral("1.设置起点："), 120, 800, 1300, 300, numbered);
    // The start number box starts at 1. Its text changes go to startNumberChanged.
    startNumberBox = new QLineEdit(QStringLiteral("1"), settingsPanel);
    startNumberBox->setObjectName(QStringLiteral("startNumberBox"));
    placeTwips(startNumberBox, 1400, 780, 900, 300);
    // Both "确 定 " buttons are wired to applyStartNumber.
    applyStartNumberButton = button(settingsPanel, QStringLiteral("确 定 "), 2450, 760, 900, 330);
    startRangeLabel = label(settingsPanel, QStringLiteral("设置范围:"), 120, 1130, 3500, 270, numbered);

    label(settingsPanel, QStringLiteral("2.或者："), 120, 1480, 1000, 300, numbered);
    startWordBox = new QLineEdit(QStringLiteral("a"), settingsPanel);
    startWordBox->setObjectName(QStringLiteral("startWordBox"));
    placeTwips(startWordBox, 1100, 1460, 1250, 300);
    applyStartWordButton = button(settingsPanel, QStringLiteral("确 定 "), 2450, 1440, 900, 330);
    label(settingsPanel, QStringLiteral("设置起点单词"), 1100, 1800, 1800, 270, numbered);

    // The label has no click signal: the event filter recolours it on the press and starts afresh
    // on the release.
    startAfreshLabel = label(settingsPanel, QStringLiteral(">>清空历史记录"), 120, 2200, 2000, 300,
                             drill::look::kRestartLabelColour);
    startAfreshLabel->setToolTip(QStringLiteral("全新开始"));
    startAfreshLabel->setCursor(Qt::PointingHandCursor);

    label(settingsPanel, QStringLiteral("3.或者："), 120, 2650, 1000, 300, numbered);
    // The resume button restores the saved study record, or writes one when there is none yet.
    resumeButton = button(settingsPanel, QStringLiteral("连接上一次学习"), 1100, 2600, 2100, 380);
}

void DrillWindow::buildPicker()
{
    coursePicker = new QWidget(this);
    // As with the settings panel, the object name scopes the picker's style sheet to the picker
    // itself.
    coursePicker->setObjectName(QStringLiteral("kcPicture2"));
    coursePicker->setAttribute(Qt::WA_StyledBackground);
    coursePicker->setStyleSheet(QStringLiteral(
        "#kcPicture2 { background: rgb(200, 222, 240); border: 1px solid rgb(125, 166, 255); }"));
    // The picker spans the lower box's width and opens over the card area and the lower box.
    placeTwips(coursePicker, 390, 1930, 7815, 2800);
    coursePicker->hide();
    label(coursePicker, QStringLiteral("类别"), 120, 60, 1800, 280);
    label(coursePicker, QStringLiteral("课程"), 2160, 60, 3000, 280);
    pickerCategoryList = new QListWidget(coursePicker);
    placeTwips(pickerCategoryList, 120, 360, 1920, 2300);
    pickerCourseList = new QListWidget(coursePicker);
    placeTwips(pickerCourseList, 2160, 360, 4300, 2300);
    pickerOkButton = button(coursePicker, QStringLiteral("确 定 "), 6600, 900, 900, 420);
    pickerCancelButton = button(coursePicker, QStringLiteral(" 取 消 "), 6600, 1500, 900, 420);
}

void DrillWindow::connectHandlers()
{
    // The frame's own minimise and close buttons drive the window.
    connect(m_frame->minimiseButton(), &PictureButton::clicked, this, &QWidget::showMinimized);
    connect(m_frame->closeButton(), &PictureButton::clicked, this, &DrillWindow::closeDrill);
    // Alt then F4 and the window manager's close take the close button's way.
    connect(m_frame, &controls::ToolWindowFrame::unloadRequested, this, &DrillWindow::closeDrill);

    connect(knownButton, &PictureButton::clicked, this, &DrillWindow::answerKnown);
    connect(unfamiliarButton, &PictureButton::clicked, this, &DrillWindow::answerUnfamiliar);
    // Index 0 pairs the known button with answerFrames[0], and index 1 pairs the unfamiliar button
    // with answerFrames[1]. Each answer button and its frame must share an index.
    for (int i = 0; i < 2; ++i) {
        PictureButton* answer = i == 0 ? knownButton : unfamiliarButton;
        // The window's own members are not touched: a button loses its focus also while the window is
        // destroyed.
        connect(answer, &PictureButton::focusLost, answer, [answer, frame = answerFrames[i]] {
            answer->setLitState(0);
            drill::setFrameColour(frame, drill::look::kAnswerFrameColour);
        });
    }
    connect(cardBox, &QTextEdit::selectionChanged, this, &DrillWindow::cardSelectionChanged);
    connect(clockTimer, &QTimer::timeout, this, &DrillWindow::tickClock);

    connect(collapseButton, &PictureButton::clicked, this, &DrillWindow::toggleLowerArea);
    connect(settingsButton, &PictureButton::clicked, this, &DrillWindow::toggleSettingsPanel);
    connect(copyButton, &PictureButton::clicked, this, &DrillWindow::copyLowerBox);
    // Each option gets its own lambda, which passes that option to chooseView.
    for (QRadioButton* option : {knownWordsOption, unfamiliarWordsOption, examplesOption, curveOption})
        connect(option, &QRadioButton::clicked, this, [this, option] { chooseView(option); });

    connect(speakerButton, &PictureButton::clicked, this, &DrillWindow::speakButton);
    // Moving the pointer over the speak button clears the loading flag, so speed changes apply
    // from then on.
    connect(speakerButton, &PictureButton::pointerMovedInside, this, [this] { m_loadingCourse = false; });
    connect(speedButton, &PictureButton::clicked, this, [this] {
        // The panel's current visibility decides the new state of the panel, the label and the
        // caption together.
        const bool show = speedPanel->isHidden();
        speedPanel->setVisible(show);
        speedLabel->setVisible(show);
        speedButton->setCaption(show ? QStringLiteral("音速>>  ") : QStringLiteral("音速<<  "));
    });
    connect(speedPanel, &drill::SpeedPanel::percentChanged, this, [this](int percent) {
        // The window draws its own title strip; its caption shows only where the system lists windows.
        setWindowTitle(QString::number(percent));
        // While a course is being loaded, only the title changes.
        if (m_loadingCourse)
            return;
        speedLabel->setText(drill::speedLabelText(percent));
        drill::applyEnglishSpeed(percent);
    });

    // activated comes only from the learner's choice, so the setCurrentIndex call in load does not
    // start a second course load.
    connect(courseBox, &QComboBox::activated, this, [this] { chooseCourse(); });
    connect(startNumberBox, &QLineEdit::textChanged, this, &DrillWindow::startNumberChanged);
    connect(startWordBox, &QLineEdit::textChanged, this, &DrillWindow::startWordChanged);
    for (PictureButton* apply : {applyStartNumberButton, applyStartWordButton}) {
        connect(apply, &PictureButton::clicked, this, [this, apply] {
            // The button is lit before the start is applied. Its focusLost handler unlights it
            // again.
            apply->setLitState(-1);
            applyStartNumber();
        });
        connect(apply, &PictureButton::focusLost, apply, [apply] { apply->setLitState(0); });
    }
    connect(resumeButton, &PictureButton::clicked, this, &DrillWindow::resumeStudyRecord);
    // The resume button is unlit when it loses the focus, like the apply buttons.
    connect(resumeButton, &PictureButton::focusLost, resumeButton, [this] { resumeButton->setLitState(0); });

    // The category list's rows show that category's courses, and the course list's rows pick a
    // course, through the two row handlers.
    wordlists::connectPickerLists(
        pickerCategoryList, pickerCourseList, this, [this](int row) { showPickerCategory(row); },
        [this](int row) { pickCourseItem(row); });
    connect(pickerOkButton, &PictureButton::clicked, this, &DrillWindow::pickerOk);
    connect(pickerCancelButton, &PictureButton::clicked, this, &DrillWindow::pickerCancel);
}

} // namespace drill
