#include "wordlists/picker_lists.h"

#include "controls/fitted_font.h"
#include "wordlists/course_picker.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

namespace wordlists
{

void connectPickerLists(QListWidget* categories, QListWidget* courses, QObject* context,
                        const std::function<void(int)>& chooseCategory,
                        const std::function<void(int)>& chooseCourse)
{
    // A click chooses even the row that is already current; a key chooses the row it moves to.
    QObject::connect(
        categories, &QListWidget::itemClicked, context,
        [categories, chooseCategory](QListWidgetItem* item) { chooseCategory(categories->row(item)); });
    QObject::connect(categories, &QListWidget::currentRowChanged, context, chooseCategory);
    QObject::connect(courses, &QListWidget::itemClicked, context,
                     [courses, chooseCourse](QListWidgetItem* item) { chooseCourse(courses->row(item)); });
    QObject::connect(courses, &QListWidget::currentRowChanged, context, chooseCourse);
}

// The lists are marked and filled here without telling anyone: only the learner's own moves choose.
void showPickerCategory(QListWidget* categories, int row, QListWidget* courses, const QComboBox* courseBox)
{
    const QSignalBlocker quietCategories(categories);
    const QSignalBlocker quietCourses(courses);
    categories->setCurrentRow(row);
    courses->clear();
    QStringList names;
    for (int i = 0; i < courseBox->count(); ++i)
        names << courseBox->itemText(i);
    const QString category =
        row >= 0 && row < categories->count() ? categories->item(row)->text() : QString();
    courses->addItems(pickerCourseItems(category, names));
    // A course's whole name shows, however long its file calls it.
    controls::fitListToItems(*courses);
    if (const int meant = effectiveCategoryRow(row, categories->count()); meant != row)
        showPickerCategory(categories, meant, courses, courseBox);
}

std::optional<QString> pickCourseItem(QListWidget* courses, int row)
{
    QStringList items;
    for (int i = 0; i < courses->count(); ++i)
        items << courses->item(i)->text();
    row = effectiveCourseRow(row, items);
    if (row < 0)
        return std::nullopt;
    const QSignalBlocker quiet(courses);
    courses->setCurrentRow(row);
    return courseOfPickerItem(items.at(row));
}

} // namespace wordlists
