// Side page files, picture kinds and example-sentence entries: the page lines restore, the picture
// check reads only the first bytes, and the sentence marker keeps every tag of the entry.
#include "dictionary/example_sentences.h"
#include "fuzz/fuzz_input.h"
#include "reader/picture_kind.h"
#include "reader/side_page.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FuzzInput input(data, size);
    const QString restored = reader::restoredPageLine(input.text);
    if (restored.contains(u'〖') || restored.contains(u'〗'))
        std::abort();
    (void)reader::pictureContentType(input.bytes);
    const QString code = input.text.left(input.number % 6);
    (void)dictionary::example_sentences::showWordInSentences(input.text, code, QStringLiteral("word"));
    return 0;
}
