// The one-pass page loader against the line-list loader it replaced, on any bytes: the same page,
// as plain text and as a course file, whatever block size the bytes are decoded in. The blocks made
// from the held text are those cut from the page content, and so are the counts of their marks.
#include "fuzz/fuzz_input.h"
#include "reader/page_blocks.h"
#include "reader/page_lines.h"
#include "tests/reader/line_list_page.h"

#include <cstdlib>

namespace
{

void checkHeldBlocks(const FuzzInput& input, bool courseFile)
{
    const std::optional<reader::DocumentText> text = reader::documentTextOf(input.bytes, courseFile);
    if (!text)
        return;
    reader::PageBlocks held(std::make_shared<const reader::DocumentText>(*text));
    reader::PageBlocks cut(text->pageContent());
    if (held.count() != cut.count())
        std::abort();
    for (int index = 0; index < held.count(); ++index) {
        if (held.lineCount(index) != cut.lineCount(index) ||
            held.shownLength(index) != cut.shownLength(index) || held.html(index) != cut.html(index))
            std::abort();
    }
    // A word taken from the text itself, so that it often matches.
    const QString word = input.text.mid(input.number % 7, input.number % 5);
    const bool ignoreCase = input.number & 32;
    const bool wholeWord = input.number & 64;
    held.markWord(word, ignoreCase, wholeWord);
    cut.markWord(word, ignoreCase, wholeWord);
    if (held.markCount() != cut.markCount())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FuzzInput input(data, size);
    // Small blocks cut lines and characters apart; 0 stands for the real block size.
    const qsizetype block = input.number % 16 ? input.number % 16 : platform::kLineDecodeBlock;
    for (const bool courseFile : {false, true}) {
        if (reader::pageContentOf(input.bytes, courseFile, block) !=
            line_list_page::page(input.bytes, courseFile))
            std::abort();
        checkHeldBlocks(input, courseFile);
    }
    return 0;
}
