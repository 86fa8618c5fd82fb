// The one-pass page loader against the line-list loader it replaced, on any bytes: the same page,
// as plain text and as a course file, whatever block size the bytes are decoded in.
#include "fuzz/fuzz_input.h"
#include "reader/page_lines.h"
#include "tests/reader/line_list_page.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FuzzInput input(data, size);
    // Small blocks cut lines and characters apart; 0 stands for the real block size.
    const qsizetype block = input.number % 16 ? input.number % 16 : platform::kLineDecodeBlock;
    for (const bool courseFile : {false, true}) {
        if (reader::pageContentOf(input.bytes, courseFile, block) != line_list_page::page(input.bytes, courseFile))
            std::abort();
    }
    return 0;
}
