// The drill window's course: the course box and the picker, the start position by number or word, and the
// fresh start.

#include "drill/drill_window.h"

#include "controls/picture_button.h"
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

namespace
{

const QString kPickerOpenTag = QStringLiteral("visual");

} // namespace

void DrillWindow::chooseCourse()
{
    const QString name = KCCombo1->currentText();
    platform::runGuardedSteps(
        [&] {
            szText2->clear();
            szText1->setText(QStringLiteral("0"));
            szText1->setText(QStringLiteral("1"));
        },
        [&] { return !name.trimmed().isEmpty() && loadCourse(name); },
        [&] { wwLabel4->setText(QStringLiteral("设置范围 1 至 %1").arg(m_course.lineCount())); },
        [&] { applyEffects(m_engine.startCourse()); }, [&] { szText2->setText(m_engine.state().card); },
        [&] { wText1->setFocus(); });
}

bool DrillWindow::loadCourse(const QString& name)
{
    drill::CourseWords words;
    if (!words.load(wordlists::coursePathOf(m_programFolder, name), m_programFolder)) {
        // The words in the slots belong to the loaded course: it stays, and the box names it again.
        KCCombo1->setCurrentIndex(KCCombo1->findText(m_courseName));
        if (tellLearner)
            tellLearner(
                QStringLiteral("课程“%1”无法载入（文件不存在、无法读取或少于两行），仍使用原来的课程。")
                    .arg(name));
        return false;
    }
    takeCourse(name, std::move(words));
    return true;
}

void DrillWindow::takeCourse(const QString& name, drill::CourseWords words)
{
    m_course = std::move(words);
    KCCombo1->setCurrentIndex(KCCombo1->findText(name));
    KCCombo1->setProperty("Tag", wordlists::coursePathOf(m_programFolder, name));
    m_courseName = name;
    Label3->setText(name);
}

void DrillWindow::fillPickerCategories()
{
    myList1->clear();
    myList1->addItems(wordlists::pickerCategoryItems());
}

void DrillWindow::placePicker()
{
    // Under the answer row, as wide as the lower box, so the picker stays inside the window.
    kcPicture2->move(wText3->x(), wCommand1->y() + platform::twipsToPixels(100));
}

void DrillWindow::togglePicker()
{
    if (PPicFirst012->property("Tag").toString() != kPickerOpenTag) {
        placePicker();
        kcPicture2->show();
        kcPicture2->raise();
        PPicFirst012->setProperty("Tag", kPickerOpenTag);
    } else {
        PPicFirst012->setProperty("Tag", QString());
        kcPicture2->hide();
    }
}

void DrillWindow::showPickerCategory(int row)
{
    wordlists::showPickerCategory(myList1, row, myList2, KCCombo1);
}

void DrillWindow::pickCourseItem(int row)
{
    if (const std::optional<QString> course = wordlists::pickCourseItem(myList2, row))
        pickerOkButton->Tag = *course;
}

void DrillWindow::pickerOk()
{
    const QString picked = pickerOkButton->Tag;
    const int index = picked.isEmpty() ? -1 : KCCombo1->findText(picked);
    if (index >= 0)
        KCCombo1->setCurrentIndex(index);
    togglePicker();
    if (index >= 0)
        chooseCourse();
}

void DrillWindow::pickerCancel()
{
    PPicFirst012->setProperty("Tag", QString());
    kcPicture2->hide();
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
    if (m_engine.state().YBciku == 0)
        return;
    const int n = startNumberOf(szText1->text());
    if (n < 1 || n > m_course.lineCount())
        return;
    const QString word = m_course.word(n);
    if (szText2->text() != word)
        szText2->setText(word);
}

void DrillWindow::startWordChanged()
{
    const QString word = szText2->text().trimmed();
    if (word.isEmpty())
        return;
    const DrillCourse::Entry entry = m_course.find(word);
    if (entry.number > 0 && startNumberOf(szText1->text()) != entry.number)
        szText1->setText(QString::number(entry.number));
}

void DrillWindow::applyStartNumber()
{
    const int n = startNumberOf(szText1->text());
    if (m_engine.state().YBciku == 0 || n < 1 || n > m_course.lineCount())
        return;
    applyEffects(m_engine.startAt(n));
}

void DrillWindow::startAfresh()
{
    DrillEffects effects = m_engine.restartCourse();
    m_engine.clearStatistics();
    applyEffects(effects);
}
