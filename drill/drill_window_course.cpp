// The drill window's course: the course box and the picker, the start position by number or word, and the
// fresh start.

#include "drill/drill_window.h"

#include "controls/picture_button.h"
#include "platform/background_call.h"
#include "platform/guarded_steps.h"
#include "platform/number_text.h"
#include "platform/twips.h"
#include "wordlists/course_picker.h"
#include "wordlists/picker_lists.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTextEdit>

#include <cmath>
#include <utility>

namespace drill
{

namespace
{

const QString kPickerOpen = QStringLiteral("visual");

} // namespace

void DrillWindow::chooseCourse()
{
    const QString name = courseBox->currentText();
    platform::runGuardedSteps([&] {
        startWordBox->clear();
        startNumberBox->setText(QStringLiteral("0"));
        startNumberBox->setText(QStringLiteral("1"));
    });
    if (name.trimmed().isEmpty())
        return;
    // A bank of millions of lines takes long to read: the window goes on answering meanwhile, and only the
    // course chosen last is taken.
    const int asked = ++m_coursesAsked;
    const bool quietly = m_loadingCourse;
    m_courseLoading = true;
    platform::runInBackground(
        this,
        [path = wordlists::coursePathOf(m_programFolder, name), folder = m_programFolder] {
            std::optional<CourseWords> words(std::in_place);
            if (!words->load(path, folder))
                words.reset();
            return words;
        },
        [this, name, asked, quietly](std::optional<CourseWords> words) {
            if (asked != m_coursesAsked)
                return;
            m_courseLoading = false;
            const bool loading = std::exchange(m_loadingCourse, quietly);
            startCourse(name, std::move(words));
            m_loadingCourse = loading;
        });
}

void DrillWindow::startCourse(const QString& name, std::optional<CourseWords> words)
{
    platform::runGuardedSteps(
        [&] { return takeLoadedCourse(name, std::move(words)); },
        [&] { startRangeLabel->setText(QStringLiteral("设置范围 1 至 %1").arg(m_course.lineCount())); },
        [&] { applyEffects(m_engine.startCourse()); }, [&] { startWordBox->setText(m_engine.state().card); },
        [&] { cardBox->setFocus(); });
}

bool DrillWindow::takeLoadedCourse(const QString& name, std::optional<CourseWords> words)
{
    if (!words) {
        // The words in the slots belong to the loaded course: it stays, and the box names it again.
        courseBox->setCurrentIndex(courseBox->findText(m_courseName));
        if (tellLearner)
            tellLearner(
                QStringLiteral("课程“%1”无法载入（文件不存在、无法读取或少于两行），仍使用原来的课程。")
                    .arg(name));
        return false;
    }
    takeCourse(name, std::move(*words));
    return true;
}

void DrillWindow::takeCourse(const QString& name, CourseWords words)
{
    // A course still being read for an earlier choice is not wanted any more.
    ++m_coursesAsked;
    m_courseLoading = false;
    m_course = std::move(words);
    courseBox->setCurrentIndex(courseBox->findText(name));
    m_courseName = name;
    courseNameLabel->setText(name);
}

void DrillWindow::fillPickerCategories()
{
    pickerCategoryList->clear();
    pickerCategoryList->addItems(wordlists::pickerCategoryItems());
}

void DrillWindow::placePicker()
{
    // Under the answer row, as wide as the lower box, so the picker stays inside the window.
    coursePicker->move(lowerBox->x(), knownButton->y() + platform::twipsToPixels(100));
}

void DrillWindow::togglePicker()
{
    if (pickerArrow->property("pickerState").toString() != kPickerOpen) {
        placePicker();
        coursePicker->show();
        coursePicker->raise();
        pickerArrow->setProperty("pickerState", kPickerOpen);
    } else {
        pickerArrow->setProperty("pickerState", QString());
        coursePicker->hide();
    }
}

void DrillWindow::showPickerCategory(int row)
{
    wordlists::showPickerCategory(pickerCategoryList, row, pickerCourseList, courseBox);
}

void DrillWindow::pickCourseItem(int row)
{
    if (const std::optional<QString> course = wordlists::pickCourseItem(pickerCourseList, row))
        pickerOkButton->hostText = *course;
}

void DrillWindow::pickerOk()
{
    const QString picked = pickerOkButton->hostText;
    const int index = picked.isEmpty() ? -1 : courseBox->findText(picked);
    if (index >= 0)
        courseBox->setCurrentIndex(index);
    togglePicker();
    if (index >= 0)
        chooseCourse();
}

void DrillWindow::pickerCancel()
{
    pickerArrow->setProperty("pickerState", QString());
    coursePicker->hide();
}

namespace
{

// The start number as typed: its leading number with the fraction dropped; 0 when there is none.
int startNumberOf(const QString& text)
{
    const double value = platform::numericValue(text);
    return std::abs(value) < 1e9 ? int(std::trunc(value)) : 0;
}

} // namespace

void DrillWindow::startNumberChanged()
{
    if (m_engine.state().lastCourseNumber == 0)
        return;
    const int n = startNumberOf(startNumberBox->text());
    if (n < 1 || n > m_course.lineCount())
        return;
    const QString word = m_course.word(n);
    if (startWordBox->text() != word)
        startWordBox->setText(word);
}

void DrillWindow::startWordChanged()
{
    const QString word = startWordBox->text().trimmed();
    if (word.isEmpty())
        return;
    const DrillCourse::Entry entry = m_course.find(word);
    if (entry.number > 0 && startNumberOf(startNumberBox->text()) != entry.number)
        startNumberBox->setText(QString::number(entry.number));
}

void DrillWindow::applyStartNumber()
{
    const int n = startNumberOf(startNumberBox->text());
    if (m_engine.state().lastCourseNumber == 0 || n < 1 || n > m_course.lineCount())
        return;
    applyEffects(m_engine.startAt(n));
}

void DrillWindow::startAfresh()
{
    DrillEffects effects = m_engine.restartCourse();
    m_engine.clearStatistics();
    applyEffects(effects);
}

} // namespace drill
