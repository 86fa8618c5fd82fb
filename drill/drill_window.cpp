// The drill window's controls, load, layout, the lower area's toggle, the settings panel's toggle and the key
// preview of the shortcut keys.

#include "drill/drill_window.h"

#include "controls/fitted_font.h"
#include "controls/picture_button.h"
#include "controls/plain_text.h"
#include "controls/tool_window_frame.h"
#include "drill/drill_look.h"
#include "drill/speed_panel.h"
#include "platform/background_call.h"
#include "platform/guarded_steps.h"
#include "platform/private_fonts.h"
#include "platform/program_folder.h"
#include "platform/program_state.h"
#include "platform/twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTextEdit>
#include <QTime>
#include <QTimer>

namespace drill
{

using controls::PictureButton;

namespace
{

// These are design sizes in twips, turned into pixels when used. The collapsed height is the
// window's height while the lower area is hidden.
constexpr int kDesignWidthTwips = 8685;
constexpr int kDesignHeightTwips = 6675;
constexpr int kCollapsedHeightTwips = 3160;
constexpr int kLowerBoxLeft = 390;
// toggleLowerArea reads the collapse button's caption as the lower area's state. These strings,
// trailing blanks included, must match the captions the button is given elsewhere.
const QString kExpandedCaption = QStringLiteral("查看>>  ");
const QString kCollapsedCaption = QStringLiteral("查看<<  ");

// A text field that takes typed letters: there V and N are typed, not answered.
bool isEditableTextField(const QObject* object)
{
    // Read-only boxes such as the card and the lower box return false here, so V and N still
    // answer while they have the focus.
    if (const auto* line = qobject_cast<const QLineEdit*>(object))
        return !line->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(object))
        return !plain->isReadOnly();
    if (const auto* rich = qobject_cast<const QTextEdit*>(object))
        return !rich->isReadOnly();
    if (const auto* combo = qobject_cast<const QComboBox*>(object))
        return combo->isEditable();
    return false;
}

// A press on a panel itself, not one that a label on it passed up.
bool isOnBackground(QWidget* panel, QEvent* event)
{
    // childAt is null only when no child lies under the press point. Callers pass only mouse
    // presses, which the cast relies on.
    return panel->childAt(static_cast<QMouseEvent*>(event)->position().toPoint()) == nullptr;
}

} // namespace

// The phonetic font path is built from m_programFolder, which is declared, and so set, before it.
DrillWindow::DrillWindow()
    : QWidget(nullptr, Qt::Tool), m_programFolder(platform::program::programFolder()),
      m_phoneticFontPath(platform::phoneticFontFile(m_programFolder))
{
    setObjectName(QStringLiteral("DrillWindow"));
    setWindowTitle(QStringLiteral("单词-智能速记"));
    setAutoFillBackground(true);
    look::setColour(this, QPalette::Window, look::kWindowColour);
    look::setColour(this, QPalette::WindowText, look::kForeColour);
    resize(platform::twipsToPixels(kDesignWidthTwips), platform::twipsToPixels(kDesignHeightTwips));

    controls::FrameVariant variant;
    variant.maximiseButtons = false;
    m_frame = new controls::ToolWindowFrame(this, variant);
    m_frame->titleLabel()->setText(QStringLiteral("单词-智能速记"));

    // These are the default hooks. Tests replace them before the questions are asked.
    askSaveQuestion = [this] {
        return QMessageBox::question(this, QStringLiteral("保存提示"), QStringLiteral("是否保存学习记录?"),
                                     QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::Yes) == QMessageBox::Yes;
    };
    tellLearner = [this](const QString& text) {
        // The text can quote a record's lines: shown as it stands, never as markup.
        QMessageBox box(QMessageBox::Warning, QStringLiteral("单词-智能速记"), text, QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    };

    // The frame exists before the builders run, because connectHandlers wires its buttons. The key
    // preview comes after every control is built, because it filters only the children that exist
    // at that moment. load runs last, because it fills and uses the controls.
    buildCardArea();
    buildLabels();
    buildLowerArea();
    buildSpeechControls();
    buildSettingsPanel();
    buildPicker();
    connectHandlers();
    installKeyPreview();
    load();
}

DrillWindow::~DrillWindow()
{
    // The private font is removed only if load added it.
    platform::runGuardedSteps([&] {
        if (m_phoneticFontAdded)
            platform::removePrivateFont(m_phoneticFontPath);
    });
}

void DrillWindow::loadDictionaryLines()
{
    // The flag is set before the read starts, so readingFiles reports true until the result
    // arrives. The result handler clears the flag even when the read fails. A failed read leaves
    // m_dict as it was.
    m_dictionaryLoading = true;
    platform::runInBackground(
        this,
        [path = m_programFolder + QStringLiteral("/easydic2.txt")] { return wordlists::loadDictLines(path); },
        [this](std::optional<platform::HeldLines> lines) {
            m_dictionaryLoading = false;
            if (lines)
                m_dict = wordlists::DictionaryLines(std::move(*lines));
        });
}

void DrillWindow::load()
{
    platform::runGuardedSteps(
        [&] {
            loadTimeLabel->setText(QStringLiteral("登陆: ") +
                                   QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
        },
        [&] { loadDictionaryLines(); },
        [&] {
            // An empty family means the font was not added: the label keeps its own font, and the
            // destructor removes nothing.
            const QString family = platform::addPrivateFont(m_phoneticFontPath);
            m_phoneticFontAdded = !family.isEmpty();
            if (m_phoneticFontAdded) {
                QFont font = phoneticLabel->font();
                font.setFamily(family);
                phoneticLabel->setFont(font);
            }
        },
        [&] {
            courseBox->addItems(drillCatalogue(m_programFolder));
            // The settings panel leaves the box no room to grow: its font fits the longest course name.
            controls::fitComboToItems(*courseBox);
            // If the default course is not in the catalogue, this step returns and no course is
            // chosen at load.
            const int index = courseBox->findText(wordlists::kDefaultCourse);
            if (index < 0)
                return;
            courseBox->setCurrentIndex(index);
            // While this flag is set, a speed change only retitles the window, and the speed label
            // and speech speed are left alone.
            m_loadingCourse = true;
            chooseCourse();
            m_loadingCourse = false;
        },
        [&] { fillPickerCategories(); },
        [&] {
            // The hook is called only when the English reader is not yet loaded and the main
            // window has filled the hook in.
            if (!platform::program::englishReaderLoaded && drillLinks.englishSpeaker)
                drillLinks.englishSpeaker();
        },
        [&] { phoneticLabel->clear(); },
        [&] {
            m_frame->setContentLayout([this] { layoutDrillWindow(); });
            m_frame->placeAtLoad();
            show();
            // The height is read after placeAtLoad and show. toggleLowerArea returns the window to
            // this height on expand.
            m_fullHeight = height();
        },
        [&] { clockTimer->start(); });
    platform::program::splashReadyFlags[1] = true;
}

void DrillWindow::layoutDrillWindow()
{
    // Skipped while minimised, so the box keeps its width from the last real size.
    if (isMinimized())
        return;
    // The box keeps a 390-twip margin on each side. At the design width of 8685 twips it is 8685 −
    // 780 = 7905 twips wide.
    lowerBox->setFixedWidth(width() - 2 * platform::twipsToPixels(kLowerBoxLeft));
}

void DrillWindow::toggleLowerArea()
{
    // The settings panel is hidden first in both directions, because it overlaps the lower area.
    settingsPanel->hide();
    if (collapseButton->caption() == kExpandedCaption) {
        resize(width(), platform::twipsToPixels(kCollapsedHeightTwips));
        lowerBox->hide();
        viewOptions->hide();
        // Collapsing also unchecks the example view. Otherwise every key release would keep
        // writing examples into the hidden box.
        examplesOption->setChecked(false);
        collapseButton->setCaption(kCollapsedCaption);
    } else {
        // m_fullHeight is still 0 if load's showing step never ran, so the design height is used
        // instead.
        resize(width(), m_fullHeight > 0 ? m_fullHeight : platform::twipsToPixels(kDesignHeightTwips));
        lowerBox->show();
        viewOptions->show();
        collapseButton->setCaption(kExpandedCaption);
    }
    // The frame is laid out again and its round region recut, because the height has just changed.
    m_frame->layoutFrame();
    m_frame->setRoundRegion();
}

void DrillWindow::toggleSettingsPanel()
{
    // The panel needs the lower area expanded, so a collapsed area is expanded before the panel is
    // shown.
    if (collapseButton->caption() != kExpandedCaption)
        toggleLowerArea();
    chooseCourseLabel->move((settingsPanel->width() - chooseCourseLabel->width()) / 2,
                            chooseCourseLabel->y());
    // The panel opens just under the settings button, with its left edge at the button's.
    settingsPanel->move(settingsButton->x(), settingsButton->geometry().bottom() + 1);
    if (settingsPanel->isVisible()) {
        settingsPanel->hide();
        // Clearing pickerState goes together with hiding the picker; the same pair appears in the
        // event filter.
        pickerArrow->setProperty("pickerState", QString());
        coursePicker->hide();
    } else {
        settingsPanel->show();
        settingsPanel->raise();
        startNumberBox->setFocus();
    }
    // The picker is placed again after every move or show of the panel.
    placePicker();
}

void DrillWindow::copyLowerBox()
{
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(lowerBox->toPlainText());
}

void DrillWindow::installKeyPreview()
{
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    lowerBox->viewport()->installEventFilter(this);
}

bool DrillWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Plain means no modifier apart from the keypad flag, or Shift alone. So Shift+V answers,
        // while Ctrl+V does not.
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier ||
                           key->modifiers() == Qt::ShiftModifier;
        // The key is swallowed even when it auto-repeats, so holding V or N answers once, and the
        // letter never reaches the widget.
        if (plain && (key->key() == Qt::Key_V || key->key() == Qt::Key_N) && !isEditableTextField(watched)) {
            if (!key->isAutoRepeat())
                key->key() == Qt::Key_V ? keyV() : keyN();
            return true;
        }
    } else if (event->type() == QEvent::KeyRelease) {
        // The release is acted on only at the focused widget. A release passed up to watched
        // parents therefore does not rewrite the examples again.
        if (examplesOption->isChecked() && !static_cast<QKeyEvent*>(event)->isAutoRepeat() &&
            watched == focusWidget())
            showExamples();
    } else if (watched == lowerBox->viewport()) {
        // The filter sees the press before the box does, so the example text is restored under the
        // click.
        if (event->type() == QEvent::MouseButtonPress)
            restoreExampleText();
        else if (event->type() == QEvent::MouseButtonRelease)
            QTimer::singleShot(0, this, [this] { lookupClickedWord(); });
    } else if (watched == courseBox && (event->type() == QEvent::Wheel)) {
        // The course changes only by a choice from the list, never by the wheel.
        return true;
    } else if (watched == settingsPanel && event->type() == QEvent::MouseButtonPress &&
               isOnBackground(settingsPanel, event)) {
        settingsPanel->hide();
        pickerArrow->setProperty("pickerState", QString());
        coursePicker->hide();
        settingsButton->setFocus();
        return true;
    } else if (watched == pickerArrow && event->type() == QEvent::MouseButtonPress) {
        // The arrow's press is swallowed, and the arrow acts on the release that follows.
        return true;
    } else if (watched == pickerArrow && event->type() == QEvent::MouseButtonRelease) {
        togglePicker();
        return true;
    } else if (watched == coursePicker && event->type() == QEvent::MouseButtonPress &&
               isOnBackground(coursePicker, event)) {
        togglePicker();
        return true;
    } else if (watched == startAfreshLabel && event->type() == QEvent::MouseButtonPress) {
        // The label works like a button. It recolours on the press and acts on the release, which
        // Qt delivers to the label that took the press even when the pointer has left it.
        look::setColour(startAfreshLabel, QPalette::WindowText, look::kPressedRestartColour);
        return true;
    } else if (watched == startAfreshLabel && event->type() == QEvent::MouseButtonRelease) {
        look::setColour(startAfreshLabel, QPalette::WindowText, look::kNumberedLabelColour);
        startAfresh();
        return true;
    } else if (watched == shortcutHintLabel &&
               (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Enter)) {
        // Not swallowed: the press or hover still reaches the label.
        shortcutHintLabel->hide();
    } else if (watched == cardBox && event->type() == QEvent::Enter) {
        // The tooltip is rewritten only when the card's text has changed since it was last set.
        if (cardBox->toolTip() != controls::plainToolTip(cardBox->toPlainText()))
            cardBox->setToolTip(controls::plainToolTip(cardBox->toPlainText()));
    }
    // Every other event goes on to the watched object.
    return QWidget::eventFilter(watched, event);
}

} // namespace drill
