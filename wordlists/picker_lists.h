#pragma once
// The course picker's two lists as the word-list window and the drill show them: the categories, and the
// courses of the category clicked, taken from the window's course box.

#include <QString>

#include <optional>

class QComboBox;
class QListWidget;

namespace wordlists {

/// Marks row of categories and fills courses with the course box's courses of that category; the blank first
/// category stands for the first real one.
void showPickerCategory(QListWidget* categories, int row, QListWidget* courses, const QComboBox* courseBox);

/// The course a click on row of courses picks, and marks the row it stands for; nullopt for a row outside the
/// list. A blank item picks the item after the leading blank.
std::optional<QString> pickCourseItem(QListWidget* courses, int row);

} // namespace wordlists
