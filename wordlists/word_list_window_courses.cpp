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

using controls::placeTwips;

namespace
{

const QString kPickerOpenTag = QStringLiteral("visual");

QString programFolder()
{
    return program::appFolder.isEmpty() ? platform::appFolder() : program::appFolder;
}

QPixmap pickerButtonPicture(controls::PictureSlot slot)
{
    return QPixmap::fromImage(controls::scrollPicture(controls::ScrollPicture::DownArrow, slot));
}

} // namespace

void WordListWindow::buildCourseControls()
{
    auto* caption = controls::plainLabel(this, QStringLiteral("课程："));
    placeTwips(caption, 150, 520, 600, 300);
    ACombo1 = new QComboBox(this);
    ACombo1->setObjectName(QStringLiteral("ACombo1"));
    placeTwips(ACombo1, 750, 480, 4500, 340);
    // Courses come only from the catalogue: keys and the wheel neither edit the box nor change the course.
    ACombo1->setEditable(false);
    ACombo1->installEventFilter(this);
    connect(ACombo1, &QComboBox::activated, this, [this] { chooseCourse(); });

    Picture4 = controls::plainLabel(this);
    Picture4->setObjectName(QStringLiteral("Picture4"));
    Picture4->setToolTip(QStringLiteral("按类别选择课程"));
    Picture4->setPixmap(pickerButtonPicture(controls::PictureSlot::Normal));
    Picture4->setScaledContents(true);
    placeTwips(Picture4, 5290, 480, 330, 340);
    Picture4->installEventFilter(this);

    kcPicture2 = new QWidget(this);
    kcPicture2->setObjectName(QStringLiteral("kcPicture2"));
    kcPicture2->setStyleSheet(QStringLiteral(
        "#kcPicture2 { background: rgb(200, 222, 240); border: 1px solid rgb(125, 166, 255); }"));
    kcPicture2->setAttribute(Qt::WA_StyledBackground);
    // The course list is as wide as the drill's copy of it, so the shipped courses' names show whole.
    placeTwips(kcPicture2, 135, 380, 7600, 2800);
    kcPicture2->hide();
    auto* categoryCaption = controls::plainLabel(kcPicture2, QStringLiteral("类别"));
    placeTwips(categoryCaption, 120, 60, 1800, 280);
    auto* courseCaption = controls::plainLabel(kcPicture2, QStringLiteral("课程"));
    placeTwips(courseCaption, 2160, 60, 3000, 280);
    myList1 = new QListWidget(kcPicture2);
    placeTwips(myList1, 120, 360, 1920, 2300);
    myList2 = new QListWidget(kcPicture2);
    placeTwips(myList2, 2160, 360, 4300, 2300);
    wordlists::connectPickerLists(
        myList1, myList2, this, [this](int row) { showPickerCategory(row); },
        [this](int row) { pickCourseItem(row); });
    pickerOkButton = new controls::PictureButton(kcPicture2);
    pickerOkButton->setCaption(QStringLiteral("确 定 "));
    placeTwips(pickerOkButton, 6580, 900, 900, 420);
    pickerCancelButton = new controls::PictureButton(kcPicture2);
    pickerCancelButton->setCaption(QStringLiteral(" 取 消 "));
    placeTwips(pickerCancelButton, 6580, 1500, 900, 420);
    connect(pickerOkButton, &controls::PictureButton::Click, this, &WordListWindow::pickerOk);
    connect(pickerCancelButton, &controls::PictureButton::Click, this, &WordListWindow::pickerCancel);
}

void WordListWindow::fillCatalogue()
{
    if (program::appFolder.isEmpty())
        program::appFolder = platform::appFolder();
    ACombo1->clear();
    ACombo1->addItems(wordlists::courseCatalogue(program::appFolder + QStringLiteral("/codText")));
    controls::fitComboToItems(*ACombo1);
}

void WordListWindow::chooseCourse()
{
    const QString course = ACombo1->currentText();
    const QString path = wordlists::coursePathOf(programFolder(), course);
    ACombo1->setProperty("Tag", path);
    if (course.trimmed().isEmpty())
        return;
    // A bank of millions of lines takes long to read: the window goes on answering meanwhile.
    const int asked = ++m_coursesAsked;
    m_courseLoading = true;
    platform::runInBackground(
        this, [path, folder = programFolder()] { return wordlists::loadCourseBank(path, folder); },
        [this, course, asked](std::optional<wordlists::CourseBank> bank) {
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
                    ACombo1->setCurrentIndex(ACombo1->findText(m_loadedCourse));
                },
                [&] { ACombo1->setFocus(); });
        });
}

void WordListWindow::togglePicker()
{
    kcPicture2->move(AShape1->x(), BPicture10->y() - platform::twipsToPixels(100));
    if (Picture4->property("Tag").toString() == kPickerOpenTag) {
        Picture4->setProperty("Tag", QString());
        kcPicture2->hide();
        return;
    }
    kcPicture2->show();
    kcPicture2->raise();
    Picture4->setProperty("Tag", kPickerOpenTag);
}

void WordListWindow::showPickerCategory(int row)
{
    wordlists::showPickerCategory(myList1, row, myList2, ACombo1);
}

void WordListWindow::pickCourseItem(int row)
{
    if (const std::optional<QString> course = wordlists::pickCourseItem(myList2, row))
        pickerOkButton->Tag = *course;
}

void WordListWindow::pickerOk()
{
    if (pickerOkButton->Tag.isEmpty()) {
        togglePicker();
        return;
    }
    const int index = ACombo1->findText(pickerOkButton->Tag);
    if (index >= 0)
        ACombo1->setCurrentIndex(index);
    togglePicker();
    if (index >= 0)
        chooseCourse();
}

void WordListWindow::pickerCancel()
{
    Picture4->setProperty("Tag", QString());
    kcPicture2->hide();
}
