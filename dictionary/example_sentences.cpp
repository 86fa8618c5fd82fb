#include "dictionary/example_sentences.h"

#include "dictionary/indexed_data_file.h"
#include "dictionary/lookup_indexes.h"
#include "platform/program_state.h"

namespace dictionary::example_sentences
{

namespace
{

IndexedDataFiles<SentenceIndex>& sentenceFiles()
{
    static IndexedDataFiles<SentenceIndex> files;
    return files;
}

QString asPlainText(QString entry)
{
    entry.replace(QStringLiteral("<br>"), QStringLiteral("\r\n"));
    entry.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    for (const char* tag : {"<FONT color=red>", "</FONT>", "<DIV >", "</B>", "<B>"})
        entry.remove(QLatin1String(tag));
    return entry;
}

class BusyScan
{
  public:
    BusyScan() { sentenceScanBusy = true; }
    ~BusyScan() { sentenceScanBusy = false; }
    BusyScan(const BusyScan&) = delete;
    BusyScan& operator=(const BusyScan&) = delete;
};

QString entryLine(const QString& path, const QString& code)
{
    const auto index = sentenceFiles().at(path);
    return index ? index->entryLine(code) : QString();
}

/// The position of the ";" that ends the character reference ("&nbsp;", "&#39;") starting at
/// start, or -1 when the "&" starts none.
qsizetype characterReferenceEnd(const QString& html, qsizetype start)
{
    constexpr qsizetype kLongestReference = 10;
    for (qsizetype i = start + 1; i < html.size() && i <= start + kLongestReference; ++i) {
        const QChar ch = html.at(i);
        if (ch == QLatin1Char(';'))
            return i > start + 1 ? i : -1;
        if (!(ch.isLetterOrNumber() && ch.unicode() < 128) && ch != QLatin1Char('#'))
            return -1;
    }
    return -1;
}

} // namespace

void prepareIndex(const QString& path)
{
    sentenceFiles().at(path);
}

QString findExampleSentences(const QString& path, const QString& code, bool keepHtml)
{
    // An empty key would find any short line that holds "  <br>", which is no word's entry.
    if (code.isEmpty() || !fileStampOf(path) || sentenceScanBusy)
        return {};
    const BusyScan busy;
    // A stop request still standing when the search starts ends it before its first line.
    if (platform::program::searchStopFlag)
        return {};
    QString entry = entryLine(path, code);
    if (!keepHtml)
        entry = asPlainText(std::move(entry));
    return entry.replace(QStringLiteral("color=red"), QStringLiteral("color=blue"));
}

QString showWordInSentences(const QString& html, const QString& code, const QString& word)
{
    if (code.isEmpty())
        return html;
    const QString shownWord = word.toHtmlEscaped();
    QString result;
    result.reserve(html.size());
    qsizetype textStart = 0;
    const auto takeText = [&](qsizetype end) {
        result += html.mid(textStart, end - textStart).replace(code, shownWord);
    };
    // Once no ">" is left after a "<", none is left after any later one: each is looked for once.
    bool closingBracketLeft = true;
    qsizetype i = 0;
    while (i < html.size()) {
        qsizetype markupEnd = -1;
        if (html.at(i) == QLatin1Char('<') && closingBracketLeft) {
            markupEnd = html.indexOf(QLatin1Char('>'), i);
            closingBracketLeft = markupEnd >= 0;
        } else if (html.at(i) == QLatin1Char('&'))
            markupEnd = characterReferenceEnd(html, i);
        if (markupEnd < 0) {
            ++i;
            continue;
        }
        takeText(i);
        result += QStringView(html).mid(i, markupEnd + 1 - i);
        i = textStart = markupEnd + 1;
    }
    takeText(html.size());
    return result;
}

} // namespace dictionary::example_sentences
