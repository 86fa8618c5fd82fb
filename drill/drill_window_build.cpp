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
using drill::look::setColour;
using drill::look::songFont;
using controls::placeTwips;

namespace
{

QLabel* label(QWidget* parent, const QString& text, int left, int top, int width, int height,
              const QColor& colour = drill::look::kForeColour, double points = 9)
{
    auto* created = controls::plainLabel(parent, text);
    created->setFont(songFont(points));
    setColour(created, QPalette::WindowText, colour);
    placeTwips(created, left, top, width, height);
    return created;
}

PictureButton* button(QWidget* parent, const QString& caption, int left, int top, int width, int height)
{
    auto* created = new PictureButton(parent);
    created->setCaption(caption);
    created->setFont(songFont(9.75));
    placeTwips(created, left, top, width, height);
    return created;
}

QWidget* frameAround(QWidget* parent, QWidget* inside)
{
    auto* frame = new QWidget(parent);
    frame->setAttribute(Qt::WA_StyledBackground);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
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
    placeTwips(option, left, 0, width, 300);
    return option;
}

} // namespace

namespace drill
{

void setFrameColour(QWidget* frame, const QColor& colour)
{
    frame->setStyleSheet(QStringLiteral("border: 2px solid %1; background: transparent;").arg(colour.name()));
    frame->setProperty("frameColour", colour);
}

} // namespace drill

void DrillWindow::buildCardArea()
{
    wText1 = new QTextEdit(this);
    wText1->setObjectName(QStringLiteral("wText1"));
    // The card is read, selected and looked up, never typed into: V and N answer wherever it has the focus.
    wText1->setReadOnly(true);
    wText1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    wText1->setAcceptRichText(false);
    wText1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    wText1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont cardFont(QStringLiteral("Arial Black"));
    cardFont.setPointSize(18);
    cardFont.setBold(true);
    wText1->setFont(cardFont);
    wText1->setPlainText(QStringLiteral("yes"));
    placeTwips(wText1, 390, 560, 4010, 720);

    speakerButton = button(this, QString(), 4500, 560, 480, 330);
    speakerButton->setToolTip(QStringLiteral("朗读"));
    speech::giveSpeakerPictures(speakerButton);
    settingsButton = button(this, QStringLiteral(" "), 4500, 950, 480, 330);
    settingsButton->setToolTip(QStringLiteral("设置"));

    Label1 = label(this, QStringLiteral("---"), 390, 1330, 4500, 420, QColor(0xFF, 0x80, 0x00), 15);

    wText2 = new QPlainTextEdit(this);
    wText2->setObjectName(QStringLiteral("wText2"));
    wText2->setReadOnly(true);
    wText2->setFont(songFont(15, true));
    wText2->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setColour(wText2, QPalette::Base, drill::look::kExplanationColour);
    placeTwips(wText2, 390, 1800, 4590, 900);

    wCommand1 = button(this, QStringLiteral("  熟词"), 5150, 1830, 1450, 480);
    wCommand1->Tag = QStringLiteral("熟词");
    wCommand2 = button(this, QStringLiteral("  生词"), 6850, 1830, 1450, 480);
    wCommand2->Tag = QStringLiteral("生词");
    wShape1[0] = frameAround(this, wCommand1);
    wShape1[1] = frameAround(this, wCommand2);
}

void DrillWindow::buildLabels()
{
    Label3 =
        label(this, QStringLiteral("大学英语第一册"), 5150, 560, 3300, 330, drill::look::kForeColour, 10.5);
    wLabelZW = label(this, QStringLiteral("已经掌握: 0个"), 5150, 950, 3300, 700, drill::look::kGrey);
    wLabelZW->setWordWrap(true);
    wLabelZW->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    WLabel4 = label(this, QStringLiteral("快捷键: 熟词V,生词N"), 5150, 2420, 3300, 300, drill::look::kGrey);

    WLabel2 = label(this, QStringLiteral("登陆: "), 390, 5950, 2000, 300, drill::look::kGreen);
    WLabel2->setProperty("Tag", QStringLiteral("登陆: "));
    WLabel7 = label(this, QStringLiteral("累计: "), 2450, 5950, 2000, 300, drill::look::kGreen);
    WLabelZQ = label(this, QStringLiteral("准确率: 0/0"), 4500, 5950, 1900, 300, drill::look::kGreen);

    WTimer1 = new QTimer(this);
    WTimer1->setInterval(1000);
}

void DrillWindow::buildLowerArea()
{
    collapseButton = button(this, QStringLiteral("查看<<  "), 390, 2740, 1100, 300);

    wPicture3 = new QWidget(this);
    wPicture3->setObjectName(QStringLiteral("wPicture3"));
    placeTwips(wPicture3, 1600, 2740, 3600, 300);
    Option3 = viewOption(wPicture3, QStringLiteral("例句"), 0, 800);
    Option1 = viewOption(wPicture3, QStringLiteral("熟"), 850, 600);
    Option2 = viewOption(wPicture3, QStringLiteral("生"), 1500, 600);
    Option4 = viewOption(wPicture3, QStringLiteral("记忆曲线"), 2150, 1400);
    wPicture3->hide();

    wText3 = new QTextEdit(this);
    wText3->setObjectName(QStringLiteral("wText3"));
    wText3->setReadOnly(true);
    wText3->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    wText3->setAcceptRichText(false);
    wText3->setFont(songFont(10.5));
    placeTwips(wText3, 390, 3240, 7815, 2595);

    copyButton = button(this, QStringLiteral("复制例句 "), 6900, 5920, 1300, 330);
}

void DrillWindow::buildSpeechControls()
{
    speedButton = button(this, QStringLiteral("音速<<  "), 5300, 2740, 1100, 300);
    wCheck2 = new QCheckBox(QStringLiteral("静音"), this);
    wCheck2->setFont(songFont(9));
    placeTwips(wCheck2, 6550, 2740, 900, 300);

    wPicture1 = new drill::SpeedPanel(this);
    placeTwips(wPicture1, 5300, 3120, 2400, 300);
    wPicture1->hide();
    Label7 = label(this, QStringLiteral("170"), 7750, 3120, 600, 300);
    Label7->hide();
}

void DrillWindow::buildSettingsPanel()
{
    bkPicture1 = new QWidget(this);
    bkPicture1->setObjectName(QStringLiteral("bkPicture1"));
    bkPicture1->setAttribute(Qt::WA_StyledBackground);
    bkPicture1->setStyleSheet(QStringLiteral("#bkPicture1 { background: %1; border: 1px solid %2; }")
                                  .arg(drill::look::kPanelColour.name(), QColor(125, 166, 255).name()));
    placeTwips(bkPicture1, 4500, 1280, 3765, 3285);
    bkPicture1->hide();
    const QColor numbered = drill::look::kNumberedLabelColour;

    KCCombo1 = new QComboBox(bkPicture1);
    KCCombo1->setObjectName(QStringLiteral("KCCombo1"));
    // Courses come only from the catalogue: typed keys never edit the box.
    KCCombo1->setEditable(false);
    placeTwips(KCCombo1, 120, 120, 3100, 330);
    PPicFirst012 = controls::plainLabel(bkPicture1);
    PPicFirst012->setToolTip(QStringLiteral("按类别选择课程"));
    PPicFirst012->setScaledContents(true);
    PPicFirst012->setPixmap(QPixmap::fromImage(
        controls::scrollPicture(controls::ScrollPicture::DownArrow, controls::PictureSlot::Normal)));
    placeTwips(PPicFirst012, 3280, 120, 330, 330);
    wLabel8 = label(bkPicture1, QStringLiteral("--------------选择课程--------------"), 0, 480, 3700, 270,
                    numbered);
    wLabel8->adjustSize();

    label(bkPicture1, QStringLiteral("1.设置起点："), 120, 800, 1300, 300, numbered);
    szText1 = new QLineEdit(QStringLiteral("1"), bkPicture1);
    szText1->setObjectName(QStringLiteral("szText1"));
    placeTwips(szText1, 1400, 780, 900, 300);
    Commandw1 = button(bkPicture1, QStringLiteral("确 定 "), 2450, 760, 900, 330);
    wwLabel4 = label(bkPicture1, QStringLiteral("设置范围:"), 120, 1130, 3500, 270, numbered);

    label(bkPicture1, QStringLiteral("2.或者："), 120, 1480, 1000, 300, numbered);
    szText2 = new QLineEdit(QStringLiteral("a"), bkPicture1);
    szText2->setObjectName(QStringLiteral("szText2"));
    placeTwips(szText2, 1100, 1460, 1250, 300);
    Commandw2 = button(bkPicture1, QStringLiteral("确 定 "), 2450, 1440, 900, 330);
    label(bkPicture1, QStringLiteral("设置起点单词"), 1100, 1800, 1800, 270, numbered);

    lishiLabel4 = label(bkPicture1, QStringLiteral(">>清空历史记录"), 120, 2200, 2000, 300,
                        drill::look::kRestartLabelColour);
    lishiLabel4->setToolTip(QStringLiteral("全新开始"));
    lishiLabel4->setCursor(Qt::PointingHandCursor);

    label(bkPicture1, QStringLiteral("3.或者："), 120, 2650, 1000, 300, numbered);
    Commandw3 = button(bkPicture1, QStringLiteral("连接上一次学习"), 1100, 2600, 2100, 380);
}

void DrillWindow::buildPicker()
{
    kcPicture2 = new QWidget(this);
    kcPicture2->setObjectName(QStringLiteral("kcPicture2"));
    kcPicture2->setAttribute(Qt::WA_StyledBackground);
    kcPicture2->setStyleSheet(QStringLiteral(
        "#kcPicture2 { background: rgb(200, 222, 240); border: 1px solid rgb(125, 166, 255); }"));
    placeTwips(kcPicture2, 390, 1930, 7815, 2800);
    kcPicture2->hide();
    label(kcPicture2, QStringLiteral("类别"), 120, 60, 1800, 280);
    label(kcPicture2, QStringLiteral("课程"), 2160, 60, 3000, 280);
    myList1 = new QListWidget(kcPicture2);
    placeTwips(myList1, 120, 360, 1920, 2300);
    myList2 = new QListWidget(kcPicture2);
    placeTwips(myList2, 2160, 360, 4300, 2300);
    pickerOkButton = button(kcPicture2, QStringLiteral("确 定 "), 6600, 900, 900, 420);
    pickerCancelButton = button(kcPicture2, QStringLiteral(" 取 消 "), 6600, 1500, 900, 420);
}

void DrillWindow::connectHandlers()
{
    connect(m_frame->cmdB01(), &PictureButton::Click, this, &QWidget::showMinimized);
    connect(m_frame->cmdB03(), &PictureButton::Click, this, &DrillWindow::closeDrill);
    // Alt then F4 and the window manager's close take the close button's way.
    connect(m_frame, &controls::ToolWindowFrame::unloadRequested, this, &DrillWindow::closeDrill);

    connect(wCommand1, &PictureButton::Click, this, &DrillWindow::answerKnown);
    connect(wCommand2, &PictureButton::Click, this, &DrillWindow::answerUnfamiliar);
    for (int i = 0; i < 2; ++i) {
        PictureButton* answer = i == 0 ? wCommand1 : wCommand2;
        // The window's own members are not touched: a button loses its focus also while the window is destroyed.
        connect(answer, &PictureButton::LostFocus, answer, [answer, frame = wShape1[i]] {
            answer->setChangePic(0);
            drill::setFrameColour(frame, drill::look::kAnswerFrameColour);
        });
    }
    connect(wText1, &QTextEdit::selectionChanged, this, &DrillWindow::cardSelectionChanged);
    connect(WTimer1, &QTimer::timeout, this, &DrillWindow::tickClock);

    connect(collapseButton, &PictureButton::Click, this, &DrillWindow::toggleLowerArea);
    connect(settingsButton, &PictureButton::Click, this, &DrillWindow::toggleSettingsPanel);
    connect(copyButton, &PictureButton::Click, this, &DrillWindow::copyLowerBox);
    for (QRadioButton* option : {Option1, Option2, Option3, Option4})
        connect(option, &QRadioButton::clicked, this, [this, option] { chooseView(option); });

    connect(speakerButton, &PictureButton::Click, this, &DrillWindow::speakButton);
    connect(speakerButton, &PictureButton::MouseIn, this, [this] { m_loadingCourse = false; });
    connect(speedButton, &PictureButton::Click, this, [this] {
        const bool show = wPicture1->isHidden();
        wPicture1->setVisible(show);
        Label7->setVisible(show);
        speedButton->setCaption(show ? QStringLiteral("音速>>  ") : QStringLiteral("音速<<  "));
    });
    connect(wPicture1, &drill::SpeedPanel::percentChanged, this, [this](int percent) {
        if (m_loadingCourse)
            return;
        Label7->setText(drill::speedLabelText(percent));
        drill::applyEnglishSpeed(percent);
    });

    connect(KCCombo1, &QComboBox::activated, this, [this] { chooseCourse(); });
    connect(szText1, &QLineEdit::textChanged, this, &DrillWindow::startNumberChanged);
    connect(szText2, &QLineEdit::textChanged, this, &DrillWindow::startWordChanged);
    for (PictureButton* apply : {Commandw1, Commandw2}) {
        connect(apply, &PictureButton::Click, this, [this, apply] {
            apply->setChangePic(-1);
            applyStartNumber();
        });
        connect(apply, &PictureButton::LostFocus, apply, [apply] { apply->setChangePic(0); });
    }
    connect(Commandw3, &PictureButton::Click, this, &DrillWindow::resumeStudyRecord);
    connect(Commandw3, &PictureButton::LostFocus, Commandw3, [this] { Commandw3->setChangePic(0); });

    wordlists::connectPickerLists(
        myList1, myList2, this, [this](int row) { showPickerCategory(row); },
        [this](int row) { pickCourseItem(row); });
    connect(pickerOkButton, &PictureButton::Click, this, &DrillWindow::pickerOk);
    connect(pickerCancelButton, &PictureButton::Click, this, &DrillWindow::pickerCancel);
}
