// The headword coders and the pinyin line decoder over any text.
#include "ciphers/headword_coder.h"
#include "ciphers/pinyin_line_decoder.h"
#include "fuzz/fuzz_input.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FuzzInput input(data, size);
    (void)headword_coder::decodeDictHeadword(input.text);
    (void)headword_coder::decodeCourseHeadword(input.text);
    (void)headword_coder::encodeHeadword(input.text);
    (void)headword_coder::encodeSentenceKey(input.text);
    if (pinyin_line_decoder::decodePinyinLine(input.text).size() != input.text.size())
        std::abort();
    (void)pinyin_line_decoder::rotatedCodedAlphabet(input.number * 1000003LL);
    return 0;
}
