// The table decoder against the converter it was made from, on any bytes: the same text, and the same
// lines as the converter-driven splitter, whatever block size the lines are decoded in; and as many text
// lines as are counted.
#include "fuzz/fuzz_input.h"
#include "tests/platform/converter_cp936.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FuzzInput input(data, size);
    if (input.text != converter_cp936::text(input.bytes))
        std::abort();
    // Small blocks cut lines and characters apart; 0 stands for the real block size.
    const qsizetype block = input.number % 16 ? input.number % 16 : platform::kLineDecodeBlock;
    QStringList lines;
    platform::forEachCp936Line(
        input.bytes,
        [&lines](QStringView line) {
            lines.append(line.toString());
            return true;
        },
        block);
    if (lines != converter_cp936::lines(input.bytes))
        std::abort();
    // Text lines, which end at a CR alone too, are as many as counted without decoding.
    qsizetype textLines = 0;
    platform::forEachCp936TextLine(
        input.bytes,
        [&textLines](QStringView) {
            ++textLines;
            return true;
        },
        block);
    if (textLines != platform::countCp936TextLines(input.bytes))
        std::abort();
    return 0;
}
