#pragma once
// The one pass every listing and search makes over a loaded bank.

#include "ciphers/word_bank_line.h"
#include "platform/held_lines.h"

#include <QStringView>

namespace wordlists
{

/// Calls visit(entry, phoneticStart) for each entry (slots 1..n of a bank) that holds "3[", in bank order,
/// with where its phonetic part begins. An entry without a phonetic part is never listed nor found.
template <typename Visit> void forEachPhoneticEntry(const platform::HeldLines& entries, Visit&& visit)
{
    for (qsizetype i = 1; i < entries.size(); ++i) {
        const QStringView entry(entries.at(i));
        const qsizetype phoneticStart = entry.indexOf(ciphers::kPhoneticStart);
        if (phoneticStart >= 0)
            visit(entry, phoneticStart);
    }
}

} // namespace wordlists
