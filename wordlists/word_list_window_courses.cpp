// The course box and the course picker of the word-list window.

#include "wordlists/word_list_window.h"

#include "controls/builtin_pictures.h"
#include "controls/fitted_font.h"
#include "controls/picture_button.h"
#include "controls/plain_text.h"
#include "controls/twips_place.h"
#include "platform/background_call.h"
#include "platform/guarded_steps.h"
#include "platform/program_folder.h"
#include "platform/program_state.h"
#include "wordlists/course_picker.h"
#include "wordlists/picker_lists.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>

namespace wordlists
{

using controls::placeTwips;

namespace
{

// The value of pickerArrow's pickerState property while the picker is shown; any other value means
// it is hidden.
const QString kPickerOpen = QStringLiteral("visual");

QPixmap pickerButtonPicture(controls::PictureSlot slot)
{
    return QPixmap::fromImage(controls::scrollPicture(controls::ScrollPicture::DownArrow, slot));
}

} // namespace

void WordListWindow::buildCourseControls()
{
    auto* caption = controls::plainLabel(this, QStringLiteral("课程："));
    placeTwips(caption, 150, 520, 600, 300);
    courseBox = new QComboBox(this);
    courseBox->setObjectName(QStringLiteral("courseBox"));
    placeTwips(courseBox, 750, 480, 4500, 340);
    // Courses come only from the catalogue: keys and the wheel neither edit the box nor change the course.
    courseBox->setEditable(false);
    courseBox->installEventFilter(this);
    // activated fires only on a user's choice, not on setCurrentIndex from code, so pickerOk and
    // load call chooseCourse themselves.
    connect(courseBox, &QComboBox::activated, this, [this] { chooseCourse(); });

    pickerArrow = controls::plainLabel(this);
    pickerArrow->setObjectName(QStringLiteral("pickerArrow"));
    pickerArrow->setToolTip(QStringLiteral("按类别选择课程"));
    pickerArrow->setPixmap(pickerButtonPicture(controls::PictureSlot::Normal));
    pickerArrow->setScaledContents(true);
    placeTwips(pickerArrow, 5290, 480, 330, 340);
    // Its clicks go through eventFilter, which swaps the arrow pictures and calls togglePicker.
    pickerArrow->installEventFilter(this);

    coursePicker = new QWidget(this);
    coursePicker->setObjectName(QStringLiteral("kcPicture2"));
    coursePicker->setStyleSheet(QStringLiteral(
        "#kcPicture2 { background: rgb(200, 222, 240); border: 1px solid rgb(125, 166, 255); }"));
    // Needed for a plain QWidget to paint the style sheet's background and border.
    coursePicker->setAttribute(Qt::WA_StyledBackground);
    // The course list is as wide as the drill's copy of it, so the shipped courses' names show whole.
    placeTwips(coursePicker, 135, 380, 7600, 2800);
    // Hidden until togglePicker opens it.
    coursePicker->hide();
    auto* categoryCaption = controls::plainLabel(coursePicker, QStringLiteral("类别"));
    placeTwips(categoryCaption, 120, 60, 1800, 280);
    auto* courseCaption = controls::plainLabel(coursePicker, QStringLiteral("课程"));
    placeTwips(courseCaption, 2160, 60, 3000, 280);
    pickerCategoryList = new QListWidget(coursePicker);
    placeTwips(pickerCategoryList, 120, 360, 1920, 2300);
    pickerCourseList = new QListWidget(coursePicker);
    placeTwips(pickerCourseList, 2160, 360, 4300, 2300);
    // A category row fills the course list; a course row only records the choice for OK.
    connectPickerLists(
        pickerCategoryList, pickerCourseList, this, [this](int row) { showPickerCategory(row); },
        [this](int row) { pickCourseItem(row); });
    pickerOkButton = new controls::PictureButton(coursePicker);
    pickerOkButton->setCaption(QStringLiteral("确 定 "));
    placeTwips(pickerOkButton, 6580, 900, 900, 420);
    pickerCancelButton = new controls::PictureButton(coursePicker);
    pickerCancelButton->setCaption(QStringLiteral(" 取 消 "));
    placeTwips(pickerCancelButton, 6580, 1500, 900, 420);
    connect(pickerOkButton, &controls::PictureButton::clicked, this, &WordListWindow::pickerOk);
    connect(pickerCancelButton, &controls::PictureButton::clicked, this, &WordListWindow::pickerCancel);
}

void WordListWindow::fillCatalogue()
{
    // The application folder is looked up once and kept program-wide.
    if (platform::program::appFolder.isEmpty())
        platform::program::appFolder = platform::appFolder();
    courseBox->clear();
    courseBox->addItems(courseCatalogue(platform::program::appFolder + QStringLiteral("/codText")));
    controls::fitComboToItems(*courseBox);
}

void WordListWindow::chooseCourse()
{
    const QString course = courseBox->currentText();
    const QString path = wordlists::coursePathOf(platform::program::programFolder(), course);
    if (course.trimmed().isEmpty())
        return;
    // A bank of millions of lines takes long to read: the window goes on answering meanwhile.
    const int asked = ++m_coursesAsked;
    m_courseLoading = true;
    platform::runInBackground(
        this, [path, folder = platform::program::programFolder()] { return loadCourseBank(path, folder); },
        [this, course, asked](std::optional<CourseBank> bank) {
            // m_courseLoading stays true when a read is superseded, since the later read is still
            // running.
            if (asked != m_coursesAsked)
                return;
            m_courseLoading = false;
            platform::runGuardedSteps(
                [&] {
                    if (bank) {
                        m_bank = std::move(*bank);
                        m_loadedCourse = course;
                        return;
                    }
                    // The file has gone: the loaded bank stays, and so does the box's course, so what the box
                    // names is what the searches and the phonetic conversion work on.
                    courseBox->setCurrentIndex(courseBox->findText(m_loadedCourse));
                },
                [&] { courseBox->setFocus(); });
        });
}

void WordListWindow::togglePicker()
{
    // Placed again on every call, at the result frame's left edge and 100 twips above the listing
    // panel's top.
    coursePicker->move(resultFrame->x(), listingPanel->y() - platform::twipsToPixels(100));
    if (pickerArrow->property("pickerState").toString() == kPickerOpen) {
        pickerArrow->setProperty("pickerState", QString());
        coursePicker->hide();
        return;
    }
    coursePicker->show();
    coursePicker->raise();
    pickerArrow->setProperty("pickerState", kPickerOpen);
}

void WordListWindow::showPickerCategory(int row)
{
    wordlists::showPickerCategory(pickerCategoryList, row, pickerCourseList, courseBox);
}

void WordListWindow::pickCourseItem(int row)
{
    // The choice waits in the OK button's hostText until OK is pressed or another row replaces it;
    // Cancel leaves it there.
    if (const std::optional<QString> course = wordlists::pickCourseItem(pickerCourseList, row))
        pickerOkButton->hostText = *course;
}

void WordListWindow::pickerOk()
{
    // No course picked yet: OK only closes the picker.
    if (pickerOkButton->hostText.isEmpty()) {
        togglePicker();
        return;
    }
    // A name not in the box leaves the box unchanged, and no course is loaded.
    const int index = courseBox->findText(pickerOkButton->hostText);
    if (index >= 0)
        courseBox->setCurrentIndex(index);
    // The picker closes before the course read starts.
    togglePicker();
    if (index >= 0)
        chooseCourse();
}

void WordListWindow::pickerCancel()
{
    // Unlike togglePicker, this neither moves the picker nor checks its state first.
    pickerArrow->setProperty("pickerState", QString());
    coursePicker->hide();
}

} // namespace wordlists
