#include "wordlists/picker_lists.h"

#include "wordlists/course_picker.h"

#include <QComboBox>
#include <QListWidget>

namespace wordlists {

void showPickerCategory(QListWidget* categories, int row, QListWidget* courses, const QComboBox* courseBox)
{
    categories->setCurrentRow(row);
    courses->clear();
    QStringList names;
    for (int i = 0; i < courseBox->count(); ++i)
        names << courseBox->itemText(i);
    const QString category = row >= 0 && row < categories->count() ? categories->item(row)->text() : QString();
    courses->addItems(pickerCourseItems(category, names));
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
    courses->setCurrentRow(row);
    return courseOfPickerItem(items.at(row));
}

} // namespace wordlists
