#include "wordlists/filter_reports.h"

#include <algorithm>

namespace wordcount {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// Words longer than this are counted but left out of the lists by length.
constexpr qsizetype kLongestListedWord = 500;

QString number(qint64 value)
{
    return QString::number(value);
}

// "i" alone is the pronoun, written as such once the list no longer follows the text's own case.
QString shownWord(const QString& word)
{
    return word == u"i" ? QStringLiteral("I") : word;
}

QString wordsInOrder(const WordTally& tally)
{
    const std::vector<TalliedItem> words = tally.words();
    QString text = QStringLiteral("总单词(汉字)数(含标点与空格):") + number(tally.breakTotal()) + QStringLiteral("个,") +
                   kCrLf + QStringLiteral("不重复的单词: ") + number(tally.distinctCount()) + QStringLiteral("个。") +
                   kCrLf;
    qint64 k = 0;
    for (const TalliedItem& word : words)
        text += number(++k) + QStringLiteral(") ") + word.text + kCrLf;
    return text;
}

// Groups of equal length, shortest first, each in order of first appearance. Every length from 1 to 500
// leaves one blank behind it, whether it has words or not, so a group's last line ends with as many blanks
// as lengths lie between it and the next group.
QString wordsByLength(const WordTally& tally, const QString& firstHeader)
{
    const std::vector<TalliedItem> words = tally.words();
    std::vector<std::vector<const QString*>> groups(kLongestListedWord + 1);
    for (const TalliedItem& word : words) {
        if (word.text.size() <= kLongestListedWord)
            groups[size_t(word.text.size())].push_back(&word.text);
    }
    QString text = firstHeader + number(tally.breakTotal()) + QStringLiteral("个,") + kCrLf +
                   QStringLiteral("不重复的单词+排序: ") + number(tally.distinctCount()) + QStringLiteral("个。");
    qint64 k = 0;
    for (qsizetype length = 0; length <= kLongestListedWord; ++length) {
        if (length > 0)
            text += u' ';
        for (const QString* word : groups[size_t(length)])
            text += kCrLf + number(++k) + QStringLiteral(") ") + shownWord(*word);
    }
    return text;
}

} // namespace

bool isCharacterReport(ReportKind kind)
{
    return kind == ReportKind::Characters || kind == ReportKind::CharacterFrequency;
}

FrequencyTable buildFrequencyTable(const std::vector<TalliedItem>& items)
{
    std::vector<const TalliedItem*> repeated;
    for (const TalliedItem& item : items) {
        if (item.count >= 2)
            repeated.push_back(&item);
    }
    std::stable_sort(repeated.begin(), repeated.end(),
                     [](const TalliedItem* a, const TalliedItem* b) { return a->count > b->count; });
    FrequencyTable table;
    table.text = QStringLiteral("序号   词   出现次数(频率)") + kCrLf;
    for (const TalliedItem* item : repeated) {
        table.text += number(++table.rows) + QStringLiteral(". ") + shownWord(item->text) + QStringLiteral("  ") +
                      number(item->count) + kCrLf;
    }
    return table;
}

ReportTexts wordReport(ReportKind kind, const WordTally& tally)
{
    ReportTexts report;
    switch (kind) {
    case ReportKind::Words:
        report.left = wordsInOrder(tally);
        report.counter = number(tally.distinctCount());
        break;
    case ReportKind::WordsByLength:
        report.left = wordsByLength(tally, QStringLiteral("总单词(汉字)数(含标点与空格):"));
        report.counter = number(tally.distinctCount());
        break;
    case ReportKind::WordFrequency: {
        report.left = wordsByLength(tally, QStringLiteral("总词数(含标点与空格):"));
        FrequencyTable table = buildFrequencyTable(tally.words());
        report.right = std::move(table.text);
        report.counter = u' ' + number(table.rows);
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
        QString text = QStringLiteral("不重复汉字数:") + number(tally.distinctCount()) + QStringLiteral("个 ") + kCrLf;
        qint64 k = 0;
        for (const TalliedItem& ch : tally.chars())
            text += number(++k) + QStringLiteral(". ") + ch.text + kCrLf;
        report.right = std::move(text);
        report.counter = number(tally.distinctCount());
    } else if (kind == ReportKind::CharacterFrequency) {
        FrequencyTable table = buildFrequencyTable(tally.chars());
        report.right = std::move(table.text);
        report.counter = u' ' + number(table.rows);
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

} // namespace wordcount
