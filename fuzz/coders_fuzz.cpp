// The headword coders and the pinyin line decoder over any text.
#include "ciphers/my_code_pinyin.h"
#include "ciphers/my_code_word_en.h"
#include "fuzz/fuzz_input.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FuzzInput input(data, size);
    (void)myCodeWordEn::decodeDictHeadword(input.text);
    (void)myCodeWordEn::decodeCourseHeadword(input.text);
    (void)myCodeWordEn::encodeHeadword(input.text);
    (void)myCodeWordEn::encodeSentenceKey(input.text);
    if (myCodePinyin::decodePinyinLine(input.text).size() != input.text.size())
        std::abort();
    (void)myCodePinyin::rotatedCodedAlphabet(input.number * 1000003LL);
    return 0;
}
