#include "tools/word_tables.h"

#include "ciphers/headword_coder.h"
#include "ciphers/word_bank_line.h"

namespace tools
{

namespace
{

using ciphers::HeadwordCodeSet;
using ciphers::kHeadwordEnd;
using ciphers::kPhoneticStart;

bool checkEncodable(GeneratedLines& result, const TableRow& row)
{
    for (const QString& field : row.fields) {
        if (const std::optional<QString> problem = cp936Problem(field)) {
            result.addError(row.sourceLine, *problem);
            return false;
        }
    }
    return true;
}

// Bank loaders decode the headwords they read, so a headword must come back as it was: one that
// holds a character which is itself a code of the set would come back changed.
std::optional<QString> codedHeadword(GeneratedLines& result, const TableRow& row, const HeadwordCodeSet& set)
{
    const QString& headword = row.fields[0];
    if (headword.isEmpty() || headword.contains(kHeadwordEnd)) {
        result.addError(row.sourceLine, QStringLiteral("the headword is empty or holds \"2]\""));
        return std::nullopt;
    }
    const QString coded = ciphers::encodeHeadwordWith(headword, set);
    if (ciphers::decodeHeadwordWith(coded, set) != headword) {
        result.addError(row.sourceLine, QStringLiteral("headword \"%1\" holds a code character and would not "
                                                       "decode back unchanged")
                                            .arg(headword));
        return std::nullopt;
    }
    return coded;
}

GeneratedLines wordBankLines(const QList<TableRow>& rows, const HeadwordCodeSet& set)
{
    GeneratedLines result;
    for (const TableRow& row : rows) {
        if (row.fields.size() < 2 || row.fields.size() > 3) {
            result.addError(row.sourceLine, QStringLiteral("expected headword, explanation and phonetic"));
            continue;
        }
        if (!checkEncodable(result, row))
            continue;
        if (row.fields[1].contains(kPhoneticStart)) {
            result.addError(row.sourceLine, QStringLiteral("the explanation holds \"3[\""));
            continue;
        }
        const std::optional<QString> coded = codedHeadword(result, row, set);
        if (!coded)
            continue;
        QString line = *coded + kHeadwordEnd + row.fields[1];
        // A row without the phonetic column gives an entry without a phonetic part.
        if (row.fields.size() == 3)
            line += kPhoneticStart + row.fields[2];
        result.lines.append(line);
    }
    return result;
}

} // namespace

GeneratedLines dictionaryLines(const QList<TableRow>& rows)
{
    QList<TableRow> stored = rows;
    for (TableRow& row : stored) {
        if (!row.fields.isEmpty())
            row.fields[0] = ciphers::withStoredHyphens(row.fields[0]);
    }
    return wordBankLines(stored, ciphers::dictHeadwordSet);
}

GeneratedLines courseBankLines(const QList<TableRow>& rows)
{
    return wordBankLines(rows, ciphers::courseHeadwordSet);
}

GeneratedLines sentenceLines(const QList<TableRow>& rows)
{
    GeneratedLines result;
    for (const TableRow& row : rows) {
        if (row.fields.size() != 2 || row.fields[0].trimmed().isEmpty() ||
            row.fields[0].trimmed() != row.fields[0]) {
            result.addError(row.sourceLine,
                            QStringLiteral("expected a word without outer blanks, then sentences"));
            continue;
        }
        if (!checkEncodable(result, row))
            continue;
        const QString key = ciphers::encodeSentenceKey(row.fields[0]);
        // The searches test the line's first three characters, trimmed, against the key's first
        // character, then look for the key between two blanks and "<br>".
        result.lines.append(key.front() + QStringLiteral("  ") + key + QStringLiteral("<br>") +
                            row.fields[1]);
    }
    return result;
}

} // namespace tools
