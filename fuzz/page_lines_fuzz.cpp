// The loader's line transforms and the find box's highlighter over any document: no markup but the
// paragraph mark survives, and every mark the highlighter counts is in its result.
#include "fuzz/fuzz_input.h"
#include "reader/highlight_word.h"
#include "reader/page_lines.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FuzzInput input(data, size);
    const QStringList lines = platform::decodeCp936Lines(input.bytes);
    reader::PageLineMaker maker;
    for (const QString& line : lines) {
        QString stripped = maker.strippedLine(line);
        stripped.remove(QStringLiteral("<p>"));
        if (stripped.contains(u'<'))
            std::abort();
    }
    const QString word = input.text.left(input.number % 8);
    int count = 0;
    const QString marked = reader::highlightWord(input.text, word, input.number & 1, input.number & 2, count);
    if (count < 0 || marked.count(QStringLiteral("<font Color=red>")) < count)
        std::abort();
    return 0;
}
