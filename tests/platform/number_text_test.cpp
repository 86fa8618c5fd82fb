/*
 * Checks the number-to-text conversions and numericValue, which reads text as a number.
 * paddedNumberText leaves a blank where a minus sign would go and drops the zero before a decimal
 * point, while plainNumberText does neither. Both give at most 15 significant digits and switch to
 * E notation with a signed two-digit exponent from 1E+15 upward and below 0.0001. numericValue
 * reads the longest numeric prefix and gives 0 when there is none, and the last test checks that
 * it reads back what both conversions write.
 */
#include "platform/number_text.h"

#include <gtest/gtest.h>
#include <limits>

using platform::numericValue;
using platform::paddedNumberText;
using platform::plainNumberText;

TEST(NumberText, IntegersWithAndWithoutTheSignPosition)
{
    struct Case {
        qint64 number;
        const char* padded;
        const char* plain;
    };
    const Case cases[] = {
        {12, " 12", "12"},
        {0, " 0", "0"},
        {-3, "-3", "-3"},
        {std::numeric_limits<qint64>::max(), " 9223372036854775807", "9223372036854775807"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(paddedNumberText(c.number), QLatin1String(c.padded)) << c.number;
        EXPECT_EQ(plainNumberText(c.number), QLatin1String(c.plain)) << c.number;
    }
    EXPECT_EQ(paddedNumberText(7), u" 7");                  // int
    EXPECT_EQ(paddedNumberText(qint16(-32768)), u"-32768"); // 16-bit flag or counter
}

TEST(NumberText, DoublesWithAndWithoutTheSignPosition)
{
    struct Case {
        double number;
        const char* padded;
        const char* plain;
    };
    // Negative zero prints as plain zero with the blank, not a minus sign.
    const Case cases[] = {
        {0.5, " .5", "0.5"},
        {-0.25, "-.25", "-0.25"},
        {1.5, " 1.5", "1.5"},
        {100.0, " 100", "100"},
        {-0.0, " 0", "0"},
        {1.0 / 3, " .333333333333333", "0.333333333333333"},
        {123456789012345.0, " 123456789012345", "123456789012345"},
        {1e15, " 1E+15", "1E+15"},
        {0.0001, " .0001", "0.0001"},
        {0.00001, " 1E-05", "1E-05"},
        {-2.5e-10, "-2.5E-10", "-2.5E-10"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(paddedNumberText(c.number), QLatin1String(c.padded)) << c.number;
        EXPECT_EQ(plainNumberText(c.number), QLatin1String(c.plain)) << c.number;
    }
}

TEST(NumericValue, ReadsTheLongestNumericPrefix)
{
    struct Case {
        const char16_t* text;
        double value;
    };
    // Blanks, tabs and line breaks inside the number are skipped, so "1 2 3" reads 123 and "- 5"
    // reads -5. D works as an exponent letter like E, and an exponent with no digits is ignored.
    // An exponent that overflows gives 0, and so does text that does not start with a number.
    const Case cases[] = {
        {u"12", 12},     {u"  12", 12},  {u"\t-3", -3},  {u" 37", 37},  {u"+7", 7},      {u"- 5", -5},
        {u"1 2 3", 123}, {u"1\n2", 12},  {u"12abc", 12}, {u"3[", 3},    {u"12,5", 12},   {u"1.5.3", 1.5},
        {u".5", 0.5},    {u"-.5", -0.5}, {u"1e3", 1000}, {u"1D2", 100}, {u"2E-2", 0.02}, {u"1e", 1},
        {u"1e+", 1},     {u"1E400", 0},  {u"", 0},       {u"abc", 0},   {u"+", 0},       {u".", 0},
        {u"--1", 0},     {u"中12", 0},   {u"12中", 12},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(numericValue(c.text), c.value) << QString::fromUtf16(c.text).toStdString();
}

TEST(NumericValue, ReadsHexAsSigned16Or32Bit)
{
    struct Case {
        const char16_t* text;
        double value;
    };
    // Hex after &H, a blank allowed, is read until the first non-hex character. A value up to FFFF
    // is read as signed 16-bit, so &HFFFF and &H0000FFFF are -1 and &H8000 is -32768. Larger
    // values are read as signed 32-bit, so &H10000 stays 65536 and &HFFFFFFFF is -1. A value
    // beyond 32 bits, or &H with no digit, gives 0.
    const Case cases[] = {
        {u"&HFF", 255},      {u"&hff", 255},      {u" &H 1A", 26},     {u"&HFFFF", -1},
        {u"&H8000", -32768}, {u"&H7FFF", 32767},  {u"&H10000", 65536}, {u"&H0000FFFF", -1},
        {u"&HFFFFFFFF", -1}, {u"&H123456789", 0}, {u"&H", 0},          {u"&Hzz", 0},
        {u"&H1G", 1},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(numericValue(c.text), c.value) << QString::fromUtf16(c.text).toStdString();
}

TEST(NumericValue, ReadsBackWhatTheConversionsWrite)
{
    // Each value must read back to the same double from both forms, including the E forms and the
    // padded fractions with no leading zero.
    for (double number : {0.0, 12.0, -3.0, 0.5, -0.25, 1e15, 2.5e-10, 123456789012345.0}) {
        EXPECT_DOUBLE_EQ(numericValue(paddedNumberText(number)), number) << number;
        EXPECT_DOUBLE_EQ(numericValue(plainNumberText(number)), number) << number;
    }
}
