/*
 * Builds the course picker's two lists and maps clicks on them. The first rule whose category text
 * the item contains decides whether a course qualifies. A course qualifies when its name holds any
 * keyword, or for the last rule none. Course items carry a running number before a dot, which
 * courseOfPickerItem strips.
 */
#include "wordlists/course_picker.h"

#include <algorithm>
#include <array>

namespace wordlists
{

namespace
{

struct CategoryRule {
    const char16_t* category; // the category item contains this
    std::initializer_list<const char16_t*> keywords;
    bool qualifiesWithout = false; // the course qualifies when it holds none of the keywords
};

const std::array<CategoryRule, 10>& categoryRules()
{
    static const std::array<CategoryRule, 10> rules{{
        {u"小学", {u"少", u"小学"}},
        {u"初中", {u"初级中学", u"初"}},
        {u"高中", {u"高级中学", u"高中"}},
        {u"高考", {u"大学入学", u"高考"}},
        {u"大学", {u"大学"}},
        {u"四 六 级", {u"六级", u"四级"}},
        {u"考研英语", {u"研究生", u"研"}},
        {u"MBA", {u"MBA"}},
        {u"托福雅思", {u"雅思", u"托福", u"GRE", u"TOEFL"}},
        {u"其他英语",
         {u"托福", u"雅思", u"MBA", u"GRE", u"TOEFL", u"研", u"初中", u"高中", u"大学", u"高考", u"少",
          u"小学"},
         true},
    }};
    return rules;
}

} // namespace

QStringList pickerCategoryItems()
{
    const QString indent(6, u' ');
    QStringList items{QStringLiteral(" ")};
    // Each item contains its rule's category text, which is how courseQualifies finds the rule.
    // For example, "MBA 英语" contains "MBA". The blank first item contains none, so it matches no
    // rule.
    for (const char16_t* name : {u"小学英语", u"初中英语", u"高中英语", u"高考英语", u"大学英语", u"四 六 级",
                                 u"考研英语", u"MBA 英语", u"托福雅思", u"其他英语"})
        items << indent + QString::fromUtf16(name);
    return items;
}

bool courseQualifies(const QString& categoryItem, const QString& course)
{
    for (const CategoryRule& rule : categoryRules()) {
        if (!categoryItem.contains(QString::fromUtf16(rule.category)))
            continue;
        const bool holdsAny =
            std::any_of(rule.keywords.begin(), rule.keywords.end(),
                        [&](const char16_t* word) { return course.contains(QString::fromUtf16(word)); });
        // For example, "其他英语" takes a course naming none of the school or exam keywords, while a
        // course holding "托福" goes to 托福雅思 instead.
        return rule.qualifiesWithout ? !holdsAny : holdsAny;
    }
    // Reached for the blank item or any text that names no category.
    return false;
}

QStringList pickerCourseItems(const QString& categoryItem, const QStringList& courses)
{
    QStringList items{QStringLiteral(" ")};
    int number = 0;
    for (const QString& course : courses) {
        if (courseQualifies(categoryItem, course))
            items << u' ' + QString::number(++number) + u'.' + course;
    }
    items << QStringLiteral(" ");
    return items;
}

QString courseOfPickerItem(const QString& item)
{
    const qsizetype dot = item.indexOf(u'.');
    // For " 3.Course" this gives "Course"; a dot inside the course name is kept, since only the
    // first dot splits.
    return dot < 0 ? QString() : item.mid(dot + 1);
}

int effectiveCategoryRow(int row, int itemCount)
{
    return row == 0 && itemCount > 1 ? 1 : row;
}

int effectiveCourseRow(int row, const QStringList& items)
{
    if (row < 0 || row >= items.size())
        return -1;
    return items.at(row).trimmed().isEmpty() && items.size() > 1 ? 1 : row;
}

} // namespace wordlists
