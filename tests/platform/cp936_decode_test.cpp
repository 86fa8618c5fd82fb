// The table decoder against the converter it was made from: the same text for every short input, and
// the same lines as the converter-driven line splitter it replaced for random damaged text.

#include "platform/cp936.h"
#include "tests/platform/converter_cp936.h"

#include <gtest/gtest.h>

#include <random>

namespace
{

QStringList tableLines(QByteArrayView bytes, qsizetype blockBytes, qsizetype stopAfter = -1)
{
    QStringList lines;
    platform::forEachCp936Line(
        bytes,
        [&](QStringView line) {
            lines.append(line.toString());
            return lines.size() != stopAfter;
        },
        blockBytes);
    return lines;
}

QString units(const QString& text)
{
    QString hex;
    for (const QChar ch : text)
        hex += QString::number(ch.unicode(), 16) + u' ';
    return hex;
}

} // namespace

TEST(Cp936Decode, ReadsEveryShortInputAsTheConverterDoes)
{
    QList<QByteArray> inputs;
    for (int first = 0; first <= 0xFF; ++first) {
        inputs.append(QByteArray(1, char(first)));
        for (int second = 0; second <= 0xFF; ++second) {
            const char bytes[3] = {char(first), char(second), 'a'};
            inputs.append(QByteArray(bytes, 2));
            // What a broken pair leaves of its second byte shows only with a character after it.
            if (first >= 0x80)
                inputs.append(QByteArray(bytes, 3));
        }
    }
    int differing = 0;
    for (const QByteArray& bytes : inputs) {
        const QString expected = converter_cp936::text(bytes);
        const QString decoded = platform::decodeCp936(bytes);
        if (decoded != expected && ++differing <= 20)
            ADD_FAILURE() << bytes.toHex().constData() << ": " << units(decoded).toStdString()
                          << "instead of " << units(expected).toStdString();
    }
    EXPECT_EQ(differing, 0);
}

TEST(Cp936Decode, SplitsRandomDamagedTextAsTheConverterDid)
{
    // Mostly bytes from 0x80 up, so lead bytes meet every kind of next byte, with many line ends.
    std::mt19937 random(936);
    std::uniform_int_distribution<int> length(0, 300);
    std::uniform_int_distribution<int> kind(0, 9);
    std::uniform_int_distribution<int> high(0x80, 0xFF);
    std::uniform_int_distribution<int> low(0, 0x7F);
    const qsizetype blockSizes[] = {1, 2, 3, 7, platform::kLineDecodeBlock};
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes;
        for (int n = length(random); n > 0; --n) {
            const int k = kind(random);
            bytes += k < 5 ? char(high(random)) : k == 5 ? '\r' : k == 6 ? '\n' : char(low(random));
        }
        const QStringList expected = converter_cp936::lines(bytes);
        for (const qsizetype block : blockSizes)
            ASSERT_EQ(tableLines(bytes, block), expected) << bytes.toHex().constData() << ", block " << block;
        // Stopping early visits exactly the lines before the stop.
        const qsizetype stopAfter = expected.size() / 2 + 1;
        ASSERT_EQ(tableLines(bytes, 3, stopAfter), expected.mid(0, stopAfter)) << bytes.toHex().constData();
    }
}
