#include "ciphers/course_file.h"

#include "ciphers/course_line_cipher.h"
#include "code_list_fixture.h"

#include <gtest/gtest.h>

namespace
{

using ciphers::courseLineKey;
using ciphers::encipherCourse;

class CourseFile : public WithShippedCodeList
{
};

TEST_F(CourseFile, LineKeyIsTheNumberWithABlankInFront)
{
    EXPECT_EQ(courseLineKey(1), u" 1");
    EXPECT_EQ(courseLineKey(12), u" 12");
}

TEST_F(CourseFile, EachLineIsEncipheredWithItsNumberAndTheFileEndsWithAnEmptyLine)
{
    const QStringList plain = {QStringLiteral("Lesson 1 第一课"), QString(), QStringLiteral("甲乙丙 ABC?")};
    const ciphers::EncipheredCourse course = encipherCourse(plain);
    EXPECT_TRUE(course.unrecoverableLines.isEmpty());
    ASSERT_EQ(course.fileLines.size(), plain.size() + 1);
    for (int n = 1; n <= plain.size(); ++n) {
        EXPECT_EQ(course.fileLines[n - 1], ciphers::encryptLine(plain[n - 1], courseLineKey(n)));
        EXPECT_EQ(ciphers::decryptLine(course.fileLines[n - 1], courseLineKey(n)), plain[n - 1]);
    }
    EXPECT_EQ(course.fileLines[1], QString());
    EXPECT_EQ(course.fileLines.back(), QString());
}

class CourseFileWithoutCodeList : public WithoutCodeList
{
};

// A capitals' CJK code symbol written as plain text becomes a token, which deciphers to the
// capital it codes; the writer must notice instead of writing a line that reads back wrong.
TEST_F(CourseFileWithoutCodeList, LinesThatWouldNotComeBackAreReported)
{
    EXPECT_EQ(ciphers::decryptLine(ciphers::encryptLine(u"甲", u" 1"), u" 1"), u"S");
    const ciphers::EncipheredCourse course = encipherCourse(
        {QStringLiteral("fine"), QStringLiteral("甲等"), QStringLiteral("ok"), QStringLiteral("辛")});
    EXPECT_EQ(course.unrecoverableLines, QList<int>({2, 4}));
}

} // namespace
