/*
 * Builds the word-list window and runs its load. The constructor sizes the window from its design
 * size in twips and calls each build method to add its controls. load() then runs a chain of
 * guarded steps: it shows the window, paints the background, installs the phonetic font, starts
 * reading the combined dictionary in the background, fills the catalogue and chooses the default
 * course. The frame calls back into fitToResultBox whenever it lays out its content, so the form's
 * width follows the result box. Controls that install this window as an event filter send their
 * mouse and key events through eventFilter, which runs handlers at once or queues them until Qt
 * has finished with the event.
 */
#include "wordlists/word_list_window.h"

#include "controls/builtin_pictures.h"
#include "controls/held_text_view.h"
#include "controls/picture_button.h"
#include "controls/tool_window_frame.h"
#include "controls/widget_look.h"
#include "platform/background_call.h"
#include "platform/guarded_steps.h"
#include "platform/private_fonts.h"
#include "platform/program_folder.h"
#include "platform/program_state.h"
#include "platform/twips.h"
#include "wordlists/course_picker.h"
#include "wordlists/history_row.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextCursor>
#include <QTextEdit>

namespace wordlists
{

namespace
{

// The window's size at design time in twips; the constructor turns it into pixels with
// twipsToPixels.
constexpr int kDesignWidthTwips = 9690;
constexpr int kDesignHeightTwips = 7635;
// Painted behind the window, its check boxes, the listing panel, its toggle and both picture
// buttons in load().
const QColor kBackground(221, 242, 232);
const QColor kBorder(125, 166, 255);

/// The frame's caption buttons: close 60 twips from the strip's end, minimise 60 twips left of it.
controls::FrameVariant wordListFrameVariant()
{
    // Caption buttons without maximise; every other setting keeps FrameVariant's defaults.
    controls::FrameVariant variant;
    variant.closeMarginTwips = 60;
    variant.maximiseButtons = false;
    return variant;
}

} // namespace

WordListWindow::WordListWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WordListWindow"));
    setWindowTitle(QStringLiteral("分类排序 - 记忆法"));
    resize(platform::twipsToPixels(kDesignWidthTwips), platform::twipsToPixels(kDesignHeightTwips));
    // Every build method runs before load(), whose steps reach controls made by all of them, such
    // as resultBox, phoneticRow and listingPanel.
    buildFrame();
    buildResultControls();
    buildSearchRows();
    buildCourseControls();
    buildListingPanel();
    buildPhoneticPanel();
    load();
}

WordListWindow::~WordListWindow()
{
    // The font is given back only when addPrivateFont returned a family name for it during the
    // load.
    platform::runGuardedSteps([&] {
        if (!m_phoneticFamily.isEmpty())
            platform::removePrivateFont(m_phoneticFontPath);
    });
}

void WordListWindow::buildFrame()
{
    m_frame = new controls::ToolWindowFrame(this, wordListFrameVariant());
    m_frame->titleLabel()->setText(QStringLiteral("分类排序 - 记忆法"));
    m_frame->minimiseButton()->setToolTipText(QStringLiteral("最小化"));
    m_frame->closeButton()->setToolTipText(QStringLiteral("关闭"));
    connect(m_frame->minimiseButton(), &controls::PictureButton::clicked, this, &QWidget::showMinimized);
    connect(m_frame->closeButton(), &controls::PictureButton::clicked, this, &QWidget::hide);
    // Alt then F4 and the window manager's close hide the window too: its state lasts until the program ends.
    connect(m_frame, &controls::ToolWindowFrame::unloadRequested, this, &QWidget::hide);
    // The frame calls this when it lays out its content; while the window is minimised the form's
    // width is left alone.
    m_frame->setContentLayout([this] {
        if (!isMinimized())
            fitToResultBox();
    });
}

void WordListWindow::load()
{
    // Falls back to a 1024 by 768 rectangle when the widget has no screen yet.
    const QRect screen = this->screen() ? this->screen()->geometry() : QRect(0, 0, 1024, 768);
    platform::runGuardedSteps(
        [&] {
            // Shown first 300 twips past the screen's right edge, at its top; placeAtLoad near the
            // end of the load then places the frame.
            move(screen.right() + platform::twipsToPixels(300), screen.y());
            show();
        },
        [&] {
            // The combo boxes and check boxes paint their faces in the window's background too.
            controls::setBackground(this, kBackground, {QPalette::Button});
            const QList<QWidget*> painted{autoSpeakBox,       realVoiceBox,
                                          containingBox,      sameBox,
                                          sortByLengthBox,    partOfSpeechAndLengthBox,
                                          withExplanationBox, listingPanel,
                                          listingToggle};
            for (QWidget* widget : painted)
                controls::setBackground(widget, kBackground, {QPalette::Button});
            for (controls::PictureButton* button : {speakerButton, dictionaryButton})
                button->setBgColor(kBackground);
            platform::program::realVoiceSwitch = true;
        },
        [&] {
            const QString folder = platform::program::programFolder();
            // The path is kept so the destructor removes the same file that was added.
            m_phoneticFontPath = platform::phoneticFontFile(folder);
            m_phoneticFamily = platform::addPrivateFont(m_phoneticFontPath);
            // The phonetic controls take the face even when the file could not be added.
            const QString family = m_phoneticFamily.isEmpty() ? QStringLiteral("Orvanne") : m_phoneticFamily;
            const QList<QWidget*> phonetic{phoneticBox, phoneticBox->lineEdit(), consonantList,
                                           vowelList,   phoneticLabel,           phoneticRow->list()};
            for (QWidget* widget : phonetic) {
                QFont font = widget->font();
                font.setFamily(family);
                widget->setFont(font);
            }
        },
        [&] {
            m_syllableColouring = true;
            // A sample word fills the word box so the colouring box has a word to colour now that
            // syllable colouring is on.
            wordBox->setText(QStringLiteral("shop"));
            colourWord();
        },
        [&] {
            // Read on a thread of its own; until it is read the lookups find nothing.
            const QString folder = platform::program::programFolder();
            // Cleared only in the callback below, so readingFiles() stays true until the read
            // ends, whether or not it succeeded.
            m_dictionaryLoading = true;
            platform::runInBackground(
                this, [path = folder + QStringLiteral("/easydic2.txt")] { return loadDictLines(path); },
                [this](std::optional<platform::HeldLines> lines) {
                    m_dictionaryLoading = false;
                    // A failed read leaves m_dict as it was.
                    if (lines)
                        m_dict = DictionaryLines(std::move(*lines));
                });
        },
        [&] { fillCatalogue(); },
        [&] {
            // Relies on the catalogue filled by the step before, so the default course's name is
            // among the box's items; chooseCourse then reads that course in the background.
            courseBox->setCurrentText(kDefaultCourse);
            chooseCourse();
        },
        [&] { m_formLoaded = true; },
        [&] {
            // Lays out once all controls are built and the load's changes are made, then lets the
            // frame place the window.
            layoutWordListFrame();
            m_frame->placeAtLoad();
        },
        [&] {
            pickerCategoryList->clear();
            pickerCategoryList->addItems(pickerCategoryItems());
        },
        [&] { platform::program::splashReadyFlags[1] = true; });
}

void WordListWindow::fitToResultBox()
{
    // The form is as wide as the result box with its margin on both sides.
    const int width = 2 * resultBox->x() + resultBox->width();
    // Example: a result box at x 12 and 600 pixels wide gives a form 624 wide. The resize happens
    // only when the width differs.
    if (this->width() != width)
        resize(width, height());
}

void WordListWindow::layoutWordListFrame()
{
    fitToResultBox();
    m_frame->layoutFrame();
}

bool WordListWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool leftRelease =
        type == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    const bool leftPress =
        type == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    // Queues a handler so it runs after the watched widget has finished with the current event,
    // and so sees the caret and selection that the event produced.
    auto later = [this](void (WordListWindow::*handler)()) {
        QMetaObject::invokeMethod(this, handler, Qt::QueuedConnection);
    };

    if (watched == courseBox) {
        // Locked from each key-down to its key-up: only a pick from the list changes the course.
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Tab and Backtab pass so focus can still move; every other key is eaten.
            return key != Qt::Key_Tab && key != Qt::Key_Backtab;
        }
        // Mouse clicks still reach the box, so its list opens; only the wheel is eaten.
        return type == QEvent::Wheel;
    }
    if (watched == pickerArrow) {
        // A press shows the pressed arrow. A release restores the normal arrow and opens or closes
        // the picker. Both events are eaten.
        if (leftPress)
            pickerArrow->setPixmap(QPixmap::fromImage(
                controls::scrollPicture(controls::ScrollPicture::DownArrow, controls::PictureSlot::Pressed)));
        if (leftRelease) {
            pickerArrow->setPixmap(QPixmap::fromImage(
                controls::scrollPicture(controls::ScrollPicture::DownArrow, controls::PictureSlot::Normal)));
            togglePicker();
        }
        return leftPress || leftRelease;
    }
    if ((watched == partOfSpeechBox || watched == partOfSpeechField) && type == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter in either the combo or the locked field over it runs the part-of-speech listing.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            listByPartOfSpeech();
            return true;
        }
        return false;
    }
    if ((watched == phoneticBox || watched == phoneticBox->lineEdit()) && type == QEvent::KeyRelease) {
        // Runs on key release, after the key has reached the box, so typingShortcuts sees the
        // edited text; the event goes on.
        typingShortcuts();
        return false;
    }
    // A left press on the panel hides it and is eaten.
    if (watched == phoneticPanel && leftPress) {
        phoneticPanel->hide();
        return true;
    }
    // Left releases start the toggles, symbol picks, colouring and result clicks, then pass on so
    // the controls still handle the release themselves.
    if (leftRelease) {
        if (watched == listingToggle)
            toggleListingPanel();
        else if (watched == phoneticPanelToggle)
            togglePhoneticPanel();
        else if (watched == phoneticLabel)
            phoneticBox->setEditText(phoneticLabel->text());
        else if (watched == consonantList->viewport() || watched == vowelList->viewport())
            appendSymbol((watched == consonantList->viewport() ? consonantList : vowelList)
                             ->textCursor()
                             .selectedText());
        else if (watched == colouringBox->viewport())
            toggleSyllableColouring();
        else if (watched == resultBox->viewport())
            later(&WordListWindow::resultBoxClicked);
        return false;
    }
    if (watched == resultBox->viewport() && type == QEvent::MouseButtonDblClick) {
        // A double click selects a word; clearing the selection is queued so it runs after the box
        // has made that selection.
        later(&WordListWindow::dropResultSelection);
        return false;
    }
    // Dragging in the result box, or keys pressed on it, queue limitResultSelection so it runs
    // after each change to the selection.
    if ((watched == resultBox->viewport() && type == QEvent::MouseMove) ||
        (watched == resultBox && (type == QEvent::KeyPress || type == QEvent::KeyRelease)))
        later(&WordListWindow::limitResultSelection);
    return QWidget::eventFilter(watched, event);
}

void WordListWindow::dropResultSelection()
{
    resultBox->clearSelection();
}

} // namespace wordlists
