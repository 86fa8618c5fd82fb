#include "wordlists/filter_reports.h"

#include "platform/huge_pages.h"

#include <algorithm>
#include <charconv>

namespace wordlists
{

namespace
{

// Words longer than this are counted but left out of the lists by length.
constexpr qsizetype kLongestListedWord = 500;

// A report written straight into one string: a list of a million words is as many short appends, none of
// which makes a string of its own.
class ReportWriter
{
  public:
    ReportWriter& operator<<(QStringView text)
    {
        m_text.append(text);
        return *this;
    }
    ReportWriter& operator<<(QLatin1StringView text)
    {
        m_text.append(text);
        return *this;
    }
    ReportWriter& operator<<(std::string_view text)
    {
        return *this << QLatin1StringView(text.data(), text.size());
    }
    ReportWriter& operator<<(char16_t ch)
    {
        m_text.append(QChar(ch));
        return *this;
    }
    ReportWriter& operator<<(qint64 value)
    {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        return *this << QLatin1StringView(digits, end - digits);
    }
    void reserve(qsizetype size)
    {
        m_text.reserve(size);
        platform::adviseHugePages(m_text.data(), size * qsizetype(sizeof(QChar)));
    }
    QString take() { return std::move(m_text); }

  private:
    QString m_text;
};

constexpr QLatin1StringView kCrLf("\r\n");

// "i" alone is the pronoun, written as such once the list no longer follows the text's own case.
std::string_view shownWord(std::string_view word)
{
    return word == "i" ? std::string_view("I") : word;
}

// Room for the numbered lines of a list: each word, its number and a few marks.
qsizetype listRoom(const WordTable& words)
{
    return words.letterCount() + 12 * words.size() + 600;
}

QString wordsInOrder(const WordTally& tally)
{
    const WordTable& words = tally.words();
    ReportWriter text;
    text.reserve(listRoom(words));
    text << u"总单词(汉字)数(含标点与空格):" << tally.breakTotal() << u"个," << kCrLf << u"不重复的单词: "
         << tally.distinctCount() << u"个。" << kCrLf;
    for (qsizetype i = 0; i < words.size(); ++i)
        text << qint64(i + 1) << QLatin1StringView(") ") << words.word(i) << kCrLf;
    return text.take();
}

// Groups of equal length, shortest first, each in order of first appearance. Every length from 1 to 500
// leaves one blank behind it, whether it has words or not, so a group's last line ends with as many blanks
// as lengths lie between it and the next group.
QString wordsByLength(const WordTally& tally, QStringView firstHeader)
{
    const WordTable& words = tally.words();
    // The words' places sorted by length, each group in order: counted, then placed.
    std::vector<qsizetype> groupStart(kLongestListedWord + 2, 0);
    for (qsizetype i = 0; i < words.size(); ++i) {
        const qsizetype length = qsizetype(words.word(i).size());
        if (length <= kLongestListedWord)
            ++groupStart[size_t(length) + 1];
    }
    for (size_t length = 1; length < groupStart.size(); ++length)
        groupStart[length] += groupStart[length - 1];
    std::vector<qsizetype> byLength(size_t(groupStart.back()));
    std::vector<qsizetype> next(groupStart.begin(), groupStart.end() - 1);
    for (qsizetype i = 0; i < words.size(); ++i) {
        const qsizetype length = qsizetype(words.word(i).size());
        if (length <= kLongestListedWord)
            byLength[size_t(next[size_t(length)]++)] = i;
    }

    ReportWriter text;
    text.reserve(listRoom(words));
    text << firstHeader << tally.breakTotal() << u"个," << kCrLf << u"不重复的单词+排序: "
         << tally.distinctCount() << u"个。";
    qint64 k = 0;
    for (qsizetype length = 0; length <= kLongestListedWord; ++length) {
        if (length > 0)
            text << u' ';
        for (qsizetype at = groupStart[size_t(length)]; at < groupStart[size_t(length) + 1]; ++at)
            text << kCrLf << ++k << QLatin1StringView(") ") << shownWord(words.word(byLength[size_t(at)]));
    }
    return text.take();
}

// The rows of the items that occur at least twice, most frequent first, items of equal frequency in their
// order of first appearance. items: the tally (anything with count(i)), writeItem(text, i) writes item i.
struct FrequencyTable {
    QString text;
    qint64 rows = 0;
};

template <typename Items, typename WriteItem>
FrequencyTable buildFrequencyTable(const Items& items, qsizetype size, WriteItem writeItem)
{
    std::vector<qsizetype> repeated;
    for (qsizetype i = 0; i < size; ++i) {
        if (items.count(i) >= 2)
            repeated.push_back(i);
    }
    std::stable_sort(repeated.begin(), repeated.end(),
                     [&](qsizetype a, qsizetype b) { return items.count(a) > items.count(b); });
    ReportWriter text;
    text << u"序号   词   出现次数(频率)" << kCrLf;
    FrequencyTable table;
    for (const qsizetype i : repeated) {
        text << ++table.rows << QLatin1StringView(". ");
        writeItem(text, i);
        text << QLatin1StringView("  ") << items.count(i) << kCrLf;
    }
    table.text = text.take();
    return table;
}

QString counterOfRows(qint64 rows)
{
    return u' ' + QString::number(rows);
}

} // namespace

bool isCharacterReport(ReportKind kind)
{
    return kind == ReportKind::Characters || kind == ReportKind::CharacterFrequency;
}

ReportTexts wordReport(ReportKind kind, const WordTally& tally)
{
    ReportTexts report;
    switch (kind) {
    case ReportKind::Words:
        report.left = wordsInOrder(tally);
        report.counter = QString::number(tally.distinctCount());
        break;
    case ReportKind::WordsByLength:
        report.left = wordsByLength(tally, u"总单词(汉字)数(含标点与空格):");
        report.counter = QString::number(tally.distinctCount());
        break;
    case ReportKind::WordFrequency: {
        report.left = wordsByLength(tally, u"总词数(含标点与空格):");
        const WordTable& words = tally.words();
        FrequencyTable table = buildFrequencyTable(
            words, words.size(), [&](ReportWriter& text, qsizetype i) { text << shownWord(words.word(i)); });
        report.right = std::move(table.text);
        report.counter = counterOfRows(table.rows);
        break;
    }
    case ReportKind::Characters:
    case ReportKind::CharacterFrequency:
        break;
    }
    return report;
}

ReportTexts charReport(ReportKind kind, const CharTally& tally)
{
    ReportTexts report;
    if (kind == ReportKind::Characters) {
        ReportWriter text;
        text << u"不重复汉字数:" << tally.distinctCount() << u"个 " << kCrLf;
        for (qsizetype i = 0; i < tally.distinctCount(); ++i)
            text << qint64(i + 1) << QLatin1StringView(". ") << tally.character(i).unicode() << kCrLf;
        report.right = text.take();
        report.counter = QString::number(tally.distinctCount());
    } else if (kind == ReportKind::CharacterFrequency) {
        FrequencyTable table =
            buildFrequencyTable(tally, tally.distinctCount(), [&](ReportWriter& text, qsizetype i) {
                text << tally.character(i).unicode();
            });
        report.right = std::move(table.text);
        report.counter = counterOfRows(table.rows);
    }
    return report;
}

std::optional<ReportTexts> scanFile(ReportKind kind, const QString& path, const ScanHooks& hooks)
{
    return scanFile(kind, std::make_shared<const platform::RegularFile>(path, platform::kNoSizeCeiling),
                    hooks);
}

std::optional<ReportTexts> scanFile(ReportKind kind, std::shared_ptr<const platform::RegularFile> file,
                                    const ScanHooks& hooks)
{
    Cp936Stream stream(std::move(file), hooks.pieceBytes);
    if (!stream.isOpen())
        return std::nullopt;
    const auto stopped = [&] { return hooks.stopRequested && hooks.stopRequested(); };

    // Pieces of about a megabyte: a stop request ends the scan within a few milliseconds.
    const auto readAll = [&](auto& tally) {
        tally.onProgress = hooks.progress;
        while (std::optional<QString> piece = stream.next()) {
            if (stopped())
                return false;
            tally.feed(*piece);
            if (hooks.bytesRead)
                hooks.bytesRead(stream.bytesRead());
        }
        return !stream.failed() && !stopped();
    };
    if (isCharacterReport(kind)) {
        CharTally tally;
        if (!readAll(tally))
            return std::nullopt;
        return charReport(kind, tally);
    }
    WordTally tally;
    if (!readAll(tally))
        return std::nullopt;
    tally.finish();
    return wordReport(kind, tally);
}

} // namespace wordlists
