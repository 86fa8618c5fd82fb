// The dictionary index over any bytes answers every headword as a plain pass over the decoded lines does.
#include "fuzz/index_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    checkIndexAgainstPlainScan<dictionary::WordEntryIndex>(data, size, &dictionary::WordEntryIndex::entryLine,
                                                           plain_scan::dictionaryEntry);
    return 0;
}
