#include "platform/ansi_code.h"

#include <gtest/gtest.h>

using platform::ansiCode;
using platform::charFromAnsiCode;

TEST(AnsiCode, CodesAndTheirInverse)
{
    struct Case {
        char16_t ch;
        int code;
    };
    const Case cases[] = {
        {u'\0', 0},
        {u'A', 65},
        {u'z', 122},
        {u' ', 32},
        {u'~', 126},
        {u'\x7F', 127},
        {u'\u20AC', 128}, // euro, one byte
        {u'中', 0xD6D0 - 65536},
        {u'\u00B7', 0xA1A4 - 65536},
        {u'\u2014', 0xA1AA - 65536},
        {u'，', 0xA3AC - 65536},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ansiCode(QChar(c.ch)), c.code) << int(c.ch);
        EXPECT_EQ(charFromAnsiCode(c.code), QChar(c.ch)) << c.code;
    }
}

TEST(AnsiCode, CharacterOutsideCp936IsQuestionMark)
{
    EXPECT_EQ(ansiCode(QChar(u'\u30FB')), 63);
    EXPECT_EQ(ansiCode(QChar(u'\uD55C')), 63); // a Hangul syllable
    EXPECT_EQ(ansiCode(QChar(u'\uFFFD')), 63);
}

TEST(AnsiCode, UnsignedTwoByteCodeIsAccepted)
{
    EXPECT_EQ(charFromAnsiCode(0xD6D0), QChar(u'中'));
}

TEST(AnsiCode, CodesThatAreNoCharacter)
{
    const int codes[] = {
        -32769,         65536, 70000, -100000, // out of range
        0x81,                                  // lone lead byte
        0x4141,                                // "AA": first byte is no lead byte
        0xD620 - 65536,                        // bad trail byte
        0xD67F - 65536,                        // 0x7F is never a trail byte
        0xA20E - 65536,                        // trail byte below 0x40
    };
    for (int code : codes)
        EXPECT_FALSE(charFromAnsiCode(code).has_value()) << code;
}
