#include "ciphers/pinyin_line_decoder.h"

#include <gtest/gtest.h>

namespace
{

using ciphers::codedAlphabet;
using ciphers::decodePinyinLine;

// A line of the given length: the coded character first, the rest Chinese filler that passes.
QString lineOfLength(char16_t coded, int length)
{
    return QChar(coded) + QString(length - 1, u'字');
}

TEST(PinyinLine, EmptyLineGivesEmptyText)
{
    EXPECT_EQ(decodePinyinLine(u""), QString());
}

TEST(PinyinLine, LengthSelectsTheRotation)
{
    struct Case {
        int length;
        char16_t coded;
        char16_t plain;
    };
    // d = (length + 1) mod 10; the first d and the last d coded characters change places.
    const Case cases[] = {
        {9, u'0', u'a'},         {19, u'0', u'a'},      {29, u'0', u'a'}, // d = 0: unrotated
        {9, u'\x0E', u'\u01DA'},                                          // last coded, last plain
        {10, u'0', u'\u01DA'},   {20, u'0', u'\u01DA'},                   // d = 1: first <-> last
        {10, u'\x0E', u'a'},     {10, u'1', u'b'},                        // ... the middle stays
        {14, u'0', u'\u016B'},   {14, u'\x05', u'a'},   {14, u'5', u'f'}, // d = 5
        {3, u'0', u'\u00FA'},                                             // d = 4, line shorter than d
    };
    for (const Case& c : cases)
        EXPECT_EQ(decodePinyinLine(lineOfLength(c.coded, c.length)).front(), QChar(c.plain))
            << "length " << c.length << ", coded " << int(c.coded);
}

TEST(PinyinLine, BothCodesOfTheDoubledLetterGiveN)
{
    EXPECT_EQ(decodePinyinLine(u"$=xxxxxxx"), u"nnxxxxxxx");
}

TEST(PinyinLine, TextWithoutCodedCharactersPassesUnchanged)
{
    const QString line = QStringLiteral("/中.zhōng zhòng./中国.zhōngguó.");
    EXPECT_EQ(decodePinyinLine(line), line);
}

TEST(PinyinLine, WholeCodedAlphabetDecodesToThePlainOneAndStaysSoWhenDecodedAgain)
{
    // 48 characters: d = 9.
    const QString coded = QString::fromUtf16(codedAlphabet.data(), codedAlphabet.size());
    const QString once = decodePinyinLine(coded);
    ASSERT_EQ(once.size(), coded.size());
    EXPECT_EQ(once.mid(9, 30),
              QString::fromUtf16(ciphers::plainAlphabet.data(), ciphers::plainAlphabet.size()).mid(9, 30));
    EXPECT_EQ(decodePinyinLine(once), once);
}

} // namespace
