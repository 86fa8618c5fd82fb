#pragma once
// A lookup index built over the fuzzer's bytes as a data file must give, for every key its lines offer
// and for the leading text of the input as a key of its own, the answer of the plain pass.

#include "dictionary/lookup_indexes.h"
#include "fuzz/fuzz_input.h"
#include "tests/dictionary/plain_scans.h"

#include <cstdlib>

template <class Index>
void checkIndexAgainstPlainScan(const uint8_t* data, size_t size,
                                QString (Index::*indexAnswer)(QStringView) const,
                                QString (*plainAnswer)(QByteArrayView, QStringView))
{
    // The first byte of the input is the length of a key of its own, taken from the decoded text.
    const FuzzInput input(data, size);
    const Index index{dictionary::DataFileLines(input.bytes.toByteArray())};
    std::set<QString> keys = plain_scan::keysOffered(input.bytes);
    keys.insert(input.text.left(input.number % 16));
    for (const QString& key : keys) {
        if ((index.*indexAnswer)(key) != plainAnswer(input.bytes, key))
            std::abort();
    }
}
