// The course picker's categories and course lists.

#include "wordlists/course_bank.h"
#include "wordlists/course_picker.h"

#include <gtest/gtest.h>

namespace
{

using namespace wordlists;

// Checks the course picker's lists: the category items, the categories each course name qualifies
// for, and the numbered course list together with the way a picker item is turned back into its
// course name. A category item is its level name indented by six spaces, as category() builds it,
// so every expectation compares against the exact item text the picker shows.
QString category(const char16_t* name)
{
    return QString(6, u' ') + QString::fromUtf16(name);
}

TEST(CoursePicker, CategoryListHasABlankAndTenIndentedLevels)
{
    const QStringList items = pickerCategoryItems();
    ASSERT_EQ(items.size(), 11);
    EXPECT_TRUE(items.front().trimmed().isEmpty());
    EXPECT_EQ(items[1], category(u"小学英语"));
    EXPECT_EQ(items[6], category(u"四 六 级"));
    EXPECT_EQ(items[8], category(u"MBA 英语"));
    EXPECT_EQ(items[10], category(u"其他英语"));
}

TEST(CoursePicker, KeywordRulesPlaceEachCourse)
{
    struct Case {
        const char16_t* course;
        std::initializer_list<const char16_t*> categories; // every category the course is listed under
    };
    // A course may qualify for several categories, and matching is case-sensitive: "TOEFL词汇" lands
    // under 托福雅思 but "toefl词汇" only under 其他英语.
    const Case cases[] = {
        {u"少儿英语", {u"小学英语"}},
        {u"人教版小学英语", {u"小学英语"}},
        {u"初级读本", {u"初中英语", u"其他英语"}},
        {u"初中英语词汇", {u"初中英语"}},
        {u"《高考英语词汇手册》(2009)高中", {u"高中英语", u"高考英语"}},
        {u"大学入学考试词汇", {u"高考英语", u"大学英语"}},
        {u"大学英语四级词汇", {u"大学英语", u"四 六 级"}},
        {u"六级核心词", {u"四 六 级", u"其他英语"}},
        {u"研究生入学考试词汇", {u"考研英语"}},
        {u"MBA联考词汇", {u"MBA 英语"}},
        {u"TOEFL词汇", {u"托福雅思"}},
        {u"toefl词汇", {u"其他英语"}},
        {u"GRE核心", {u"托福雅思"}},
        {u"新概念英语", {u"其他英语"}},
        {u"Orvanne词库(综合全部)", {u"其他英语"}},
    };
    const QStringList categories = pickerCategoryItems();
    // Every category item, the blank one included, is tried against each course, so the listed
    // order follows the category list.
    for (const Case& c : cases) {
        QStringList expected;
        for (const char16_t* name : c.categories)
            expected << category(name);
        QStringList listed;
        for (const QString& item : categories) {
            if (courseQualifies(item, QString::fromUtf16(c.course)))
                listed << item;
        }
        EXPECT_EQ(listed, expected) << QString::fromUtf16(c.course).toStdString();
    }
}

TEST(CoursePicker, CourseListIsNumberedBetweenBlanksAndItemsNameTheirCourse)
{
    // Ten names qualify for 小学英语 and "新概念" does not, giving ten numbered items between two blanks.
    // The names carry their own "N.", so the test shows that only the leading number is cut off: "
    // 10.小学10.版" gives "小学10.版", and a blank item gives an empty name.
    QStringList courses;
    for (int i = 1; i <= 10; ++i)
        courses << QStringLiteral("小学%1.版").arg(i);
    courses << QStringLiteral("新概念");
    const QStringList items = pickerCourseItems(category(u"小学英语"), courses);
    ASSERT_EQ(items.size(), 12);
    EXPECT_EQ(items.front(), QStringLiteral(" "));
    EXPECT_EQ(items.back(), QStringLiteral(" "));
    EXPECT_EQ(items[1], QStringLiteral(" 1.小学1.版"));
    EXPECT_EQ(items[10], QStringLiteral(" 10.小学10.版"));
    EXPECT_EQ(courseOfPickerItem(items[10]), QStringLiteral("小学10.版"));
    EXPECT_EQ(courseOfPickerItem(items.front()), QString());

    // A category with no qualifying course, and the blank category, still yield the two blank
    // items.
    EXPECT_EQ(pickerCourseItems(category(u"MBA 英语"), courses),
              (QStringList{QStringLiteral(" "), QStringLiteral(" ")}));
    EXPECT_EQ(pickerCourseItems(QStringLiteral(" "), courses),
              (QStringList{QStringLiteral(" "), QStringLiteral(" ")}));
}

} // namespace
