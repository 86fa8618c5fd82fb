// The sentence index over any bytes answers every key as a plain pass over the decoded lines does.
#include "fuzz/index_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    checkIndexAgainstPlainScan<dictionary::SentenceIndex>(data, size, &dictionary::SentenceIndex::entryLine,
                                                          plain_scan::sentenceEntry);
    return 0;
}
