/*
 * Looks dictionary lines up by headword through a hash, decides when the result box counts as
 * large and which hint goes with it, and finds word spans and syllable starts for clicks and
 * colouring.
 */
#include "wordlists/result_lookup.h"

#include "ciphers/word_bank_line.h"
#include "wordlists/word_search.h"

namespace wordlists
{

namespace
{

constexpr int kLargeResultRows = 2000;
constexpr qsizetype kLargeResultLength = 80000;

bool isWordChar(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
}

} // namespace

DictionaryLines::DictionaryLines()
{
    // Slot 0 exists even when empty, so lineCount() is 0 and real lines start at index 1.
    m_lines.append(u"");
}

DictionaryLines::DictionaryLines(platform::HeldLines lines) : m_lines(std::move(lines))
{
    m_firstLineOf.reserve(m_lines.size());
    // From the last line up, so an earlier line overwrites a later one with the same headword.
    for (qsizetype i = m_lines.size() - 1; i >= 1; --i) {
        const QStringView line = m_lines.at(i);
        const qsizetype end = line.indexOf(ciphers::kHeadwordEnd);
        // A line without the headword end marker is never indexed, so find() cannot return it.
        if (end >= 0)
            m_firstLineOf.insert(line.left(end), i);
    }
}

bool DictionaryLines::find(const QString& code, EntryParts& parts) const
{
    // Only a non-empty code gets the not-found explanation; an empty code leaves every part empty.
    parts = {};
    if (code.isEmpty())
        return false;
    parts.explanation = kNotFoundExplanation;
    const auto hit = m_firstLineOf.constFind(QStringView(code));
    if (hit == m_firstLineOf.constEnd())
        return false;
    splitEntry(m_lines.at(hit.value()), parts);
    return true;
}

bool isLargeResult(int resultRows, qsizetype resultTextLength)
{
    return resultRows > kLargeResultRows || resultTextLength > kLargeResultLength;
}

QString resultBoxHint(int resultRows, qsizetype resultTextLength)
{
    // Rows are checked first, so a result over both limits gets the rows hint.
    if (resultRows > kLargeResultRows)
        return QStringLiteral("查中查：大于2000行请直接选中 查找对象");
    if (resultTextLength > kLargeResultLength)
        return QStringLiteral("查中查：字符数大于8万请直接选中 查找对象");
    return QStringLiteral(" ");
}

TextRange wordLeftOfCaret(QStringView text, qsizetype caret)
{
    // For "ab cd", caret 2 looks at 'b' and gives start 0, length 2, while caret 3 looks at the
    // space and gives {3, 0}.
    if (caret < 1 || caret > text.size() || !isWordChar(text[caret - 1]))
        return {caret, 0};
    qsizetype start = caret - 1;
    while (start > 0 && isWordChar(text[start - 1]))
        --start;
    qsizetype end = caret - 1;
    while (end + 1 < text.size() && isWordChar(text[end + 1]))
        ++end;
    return {start, end - start + 1};
}

QString colouringText(const QString& word)
{
    // A 16-character word shows as its first 12 characters plus "...", which is 15 in all; a
    // 15-character word shows whole.
    return word.size() > 15 ? word.left(12) + QStringLiteral("...") : word;
}

std::vector<qsizetype> syllableStarts(QStringView text)
{
    static const QString vowels = QStringLiteral("youiaeYIAEOU");
    std::vector<qsizetype> starts;
    if (text.isEmpty())
        return starts;
    starts.push_back(0);
    for (qsizetype i = 1; i < text.size(); ++i) {
        // The check against the last start keeps a start from being added twice: "table" gives {0,
        // 3}, since the 'a' at 1 would start at 0, which is already listed.
        if (vowels.contains(text[i]) && starts.back() != i - 1)
            starts.push_back(i - 1);
    }
    return starts;
}

} // namespace wordlists
