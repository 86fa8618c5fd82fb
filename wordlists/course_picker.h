#pragma once
// CoursePicker: chooses a course by school level. Ten level categories, each with keyword rules on the
// course names (case-sensitive substring tests); the course list numbers the courses that qualify.

#include <QString>
#include <QStringList>

namespace wordlists
{

/// The category list: a blank first item, then the ten categories, each with six leading blanks.
QStringList pickerCategoryItems();

/// Whether course qualifies under the category item; the blank item takes none.
bool courseQualifies(const QString& categoryItem, const QString& course);

/// The course list for the category: a blank item, " <n>.<course>" for every qualifying course in the
/// given order, numbered from 1, and a blank item.
QStringList pickerCourseItems(const QString& categoryItem, const QStringList& courses);

/// The course an item of the course list names: its text after the first "."; empty for a blank item.
QString courseOfPickerItem(const QString& item);

/// The category a click on row of the category list stands for: the blank first item stands for the first
/// category.
int effectiveCategoryRow(int row, int itemCount);
/// The course item a click on row of the course list stands for: a blank item stands for the item after the
/// leading blank (the first course, or the trailing blank of an empty category).
int effectiveCourseRow(int row, const QStringList& items);

} // namespace wordlists
