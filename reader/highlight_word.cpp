#include "reader/highlight_word.h"

namespace reader
{

namespace
{

const QString openMark = QStringLiteral("<font Color=red>");
const QString closeMark = QStringLiteral("</font>");

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool startsWithAt(QStringView text, qsizetype at, QLatin1StringView what)
{
    return text.mid(at, what.size()).compare(what, Qt::CaseInsensitive) == 0;
}

// One pass over the text, calling `onMatch(at)` for every match in `text` (the line with its added
// blanks), so a line with many matches costs no more than its length.
template <typename OnMatch>
void scanMatches(QStringView text, QStringView word, bool ignoreCase, bool wholeWord, OnMatch onMatch)
{
    const qsizetype length = text.size();
    const qsizetype wordLength = word.size();
    const Qt::CaseSensitivity sensitivity = ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    bool afterMatch = false; // the character before the position is the ">" of an inserted mark
    qsizetype at = 0;
    const QChar firstOfWord = wordLength > 0 ? word[0].toCaseFolded() : QChar();
    while (at < length) {
        const QChar c = text[at];
        // A paragraph mark or a blank entity is skipped whole, so no match begins inside it; like the
        // rest of the scan the tests need the whole entity before the line's last character.
        if (c == u'<' && at + 3 < length && startsWithAt(text, at, QLatin1StringView("<p>"))) {
            at += 3;
            afterMatch = false;
            continue;
        }
        if (c == u'&' && at + 6 < length && startsWithAt(text, at, QLatin1StringView("&nbsp;"))) {
            at += 6;
            afterMatch = false;
            continue;
        }
        const bool firstMatches =
            wordLength > 0 && (ignoreCase ? c.toCaseFolded() == firstOfWord : c == word[0]);
        bool match = firstMatches && at + wordLength <= length &&
                     text.mid(at, wordLength).compare(word, sensitivity) == 0;
        if (match && wholeWord) {
            // A missing neighbour counts as a letter; the inserted mark's ">" counts as a boundary.
            const bool boundaryBefore = afterMatch || (at > 0 && !isAsciiLetter(text[at - 1]));
            const bool boundaryAfter = at + wordLength < length && !isAsciiLetter(text[at + wordLength]);
            match = boundaryBefore && boundaryAfter;
        }
        if (!match) {
            ++at;
            afterMatch = false;
            continue;
        }
        onMatch(at);
        at += wordLength;
        afterMatch = true;
    }
}

// Whether a match at `at` of held lines would begin inside a paragraph mark (the only "<" held) or
// inside a blank entity the document itself wrote.
bool insideMarkup(QStringView lines, qsizetype at)
{
    if ((at >= 1 && lines[at - 1] == u'<') || (at >= 2 && lines[at - 2] == u'<'))
        return true;
    for (qsizetype from = std::max<qsizetype>(at - 5, 0); from < at; ++from) {
        if (lines[from] == u'&' &&
            lines.mid(from, 6).compare(QLatin1StringView("&nbsp;"), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

QString highlightWord(const QString& line, QStringView word, bool ignoreCase, bool wholeWord, int& count)
{
    const QString text = u' ' + line + u' ';
    QString result;
    result.reserve(text.size() + 16);
    qsizetype copied = 0;
    scanMatches(text, word, ignoreCase, wholeWord, [&](qsizetype at) {
        result += QStringView(text).mid(copied, at - copied);
        result += openMark;
        result += QStringView(text).mid(at, word.size());
        result += closeMark;
        ++count;
        copied = at + word.size();
    });
    result += QStringView(text).mid(copied);
    return result;
}

QString highlightStretch(QStringView text, qsizetype from, qsizetype to, QStringView word, bool ignoreCase,
                         bool wholeWord)
{
    QString result;
    qsizetype copied = from;
    scanMatches(text, word, ignoreCase, wholeWord, [&](qsizetype at) {
        const qsizetype begin = std::max(at, from);
        const qsizetype end = std::min(at + word.size(), to);
        if (begin >= end)
            return;
        result += text.mid(copied, begin - copied);
        result += openMark;
        result += text.mid(begin, end - begin);
        result += closeMark;
        copied = end;
    });
    result += text.mid(copied, to - copied);
    return result;
}

int countWordMatches(const QString& line, QStringView word, bool ignoreCase, bool wholeWord)
{
    int count = 0;
    scanMatches(u' ' + line + u' ', word, ignoreCase, wholeWord, [&count](qsizetype) { ++count; });
    return count;
}

qsizetype countHeldMatches(QStringView lines, QStringView word, bool ignoreCase, bool wholeWord)
{
    if (word.isEmpty())
        return 0;
    const Qt::CaseSensitivity sensitivity = ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    qsizetype count = 0;
    qsizetype lastEnd = -1;
    for (qsizetype at = 0; (at = lines.indexOf(word, at, sensitivity)) >= 0;) {
        bool match = !insideMarkup(lines, at);
        if (match && wholeWord) {
            // A line's ends are boundaries: the page line has an entity before it and a blank after.
            const bool boundaryBefore = at == lastEnd || at == 0 || !isAsciiLetter(lines[at - 1]);
            const qsizetype end = at + word.size();
            const bool boundaryAfter = end == lines.size() || !isAsciiLetter(lines[end]);
            match = boundaryBefore && boundaryAfter;
        }
        if (!match) {
            ++at;
            continue;
        }
        ++count;
        at += word.size();
        lastEnd = at;
    }
    return count;
}

} // namespace reader
