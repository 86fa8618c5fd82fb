#pragma once
// The course picker's two lists as the word-list window and the drill show them: the categories, and the
// courses of the category clicked, taken from the window's course box.

#include <QString>

#include <functional>
#include <optional>

class QComboBox;
class QListWidget;
class QObject;

namespace wordlists
{

/// Runs chooseCategory and chooseCourse with the row a click or a move of the keyboard's cursor chooses in
/// the category and course lists, as long as context lives.
void connectPickerLists(QListWidget* categories, QListWidget* courses, QObject* context,
                        const std::function<void(int)>& chooseCategory,
                        const std::function<void(int)>& chooseCourse);

/// Marks row of categories (without choosing it again) and fills courses with the course box's courses of
/// that category; the blank first category stands for the first real one.
void showPickerCategory(QListWidget* categories, int row, QListWidget* courses, const QComboBox* courseBox);

/// The course a click on row of courses picks, and marks the row it stands for; nullopt for a row outside the
/// list. A blank item picks the item after the leading blank.
std::optional<QString> pickCourseItem(QListWidget* courses, int row);

} // namespace wordlists
