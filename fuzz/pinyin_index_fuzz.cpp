// The pinyin index over any bytes answers every key as a plain pass over the decoded lines does.
#include "fuzz/index_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    checkIndexAgainstPlainScan<dictionary::PinyinIndex>(data, size, &dictionary::PinyinIndex::lineOf,
                                                        plain_scan::pinyinLine);
    return 0;
}
