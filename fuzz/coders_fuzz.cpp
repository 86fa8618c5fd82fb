// The headword coders and the pinyin line decoder over any text.
#include "ciphers/headword_coder.h"
#include "ciphers/pinyin_line_decoder.h"
#include "fuzz/fuzz_input.h"

#include <cstdlib>

// Runs the headword coders on any input and aborts on a failed check; for all but the pinyin
// decoder, returning at all is the only check.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first byte becomes number and the rest is decoded from code page 936.
    const FuzzInput input(data, size);
    (void)ciphers::decodeDictHeadword(input.text);
    (void)ciphers::decodeCourseHeadword(input.text);
    (void)ciphers::encodeHeadword(input.text);
    (void)ciphers::encodeSentenceKey(input.text);
    // The decoded pinyin line must be exactly as long as its input text.
    if (ciphers::decodePinyinLine(input.text).size() != input.text.size())
        std::abort();
    (void)ciphers::rotatedCodedAlphabet(input.number * 1000003LL);
    return 0;
}
