// The filter window's five reports over generated texts of 1, 10 and 100 MB (code page 936, English with
// one Chinese run in ten, lines of about 70 characters), and over texts whose words are nearly all distinct
// (random words of five to seven letters: about 1.48 million in 10 MB), beside the coreutils word count
//   tr -cs "A-Za-z_'" '\n' | tr A-Z a-z | sort | uniq -c
// over the same file in the same run. Bytes per second that stay flat from 1 to 100 MB show the reports are
// linear. The files are read warm (just written, in the page cache) by both sides.

#include "platform/cp936.h"
#include "wordlists/filter_reports.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>

namespace {

constexpr int kVocabulary = 30000;

// A made-up word for a rank: short for common ranks, as in real text.
QByteArray wordForRank(int rank, QRandomGenerator& random)
{
    static const char* const syllables[] = {"ba", "co", "de", "fi", "gu", "ha", "jo", "ke", "li", "mo", "nu",
                                            "pa", "qui", "ro", "se", "ti", "va", "wo", "xe", "yu", "ze", "th",
                                            "st", "ing", "er", "an"};
    QByteArray word;
    const int syllableCount = 1 + int(std::log10(rank + 1.0)) + int(random.bounded(2));
    for (int n = rank, i = 0; i < syllableCount; ++i, n /= 26)
        word += syllables[n % 26];
    if (rank % 97 == 0)
        word += "'s";
    if (rank % 13 == 0)
        word[0] = char(std::toupper(word[0]));
    return word;
}

QByteArray generatedText(qint64 bytes)
{
    QRandomGenerator random(150);
    std::vector<QByteArray> words;
    for (int rank = 0; rank < kVocabulary; ++rank)
        words.push_back(wordForRank(rank, random));
    static const QString chinese = QStringLiteral("我们学习英语的时候要多读多听每天进步一点点就会有很大的收获");
    const QByteArray chineseBytes = platform::encodeCp936(chinese).value();
    const QByteArray chineseComma = platform::encodeCp936(QStringLiteral("，")).value();
    static const char* const marks[] = {" ", " ", " ", " ", " ", ", ", ". ", "; ", " - ", " 42 "};

    QByteArray text;
    text.reserve(bytes + 200);
    qsizetype lineStart = 0;
    while (text.size() < bytes) {
        // A cubed uniform pick favours the low ranks and leaves a long tail, roughly as real text does.
        const double spread = random.generateDouble();
        text += words[size_t(kVocabulary * spread * spread * spread)];
        text += marks[random.bounded(int(std::size(marks)))];
        if (random.bounded(10) == 0) {
            const int start = 2 * int(random.bounded(chinese.size() - 6));
            text += chineseBytes.mid(start, 8 + 2 * int(random.bounded(4)));
            text += chineseComma;
        }
        if (text.size() - lineStart > 70) {
            text += "\r\n";
            lineStart = text.size();
        }
    }
    return text;
}

// Random words, so every word is new to the table and the report lists them all.
QByteArray distinctWordsText(qint64 bytes)
{
    QRandomGenerator random(151);
    QByteArray text;
    text.reserve(bytes + 200);
    qsizetype lineStart = 0;
    while (text.size() < bytes) {
        const int length = 5 + int(random.bounded(3));
        for (int i = 0; i < length; ++i)
            text += char((i == 0 && random.bounded(8) == 0 ? 'A' : 'a') + random.bounded(26));
        text += ' ';
        if (text.size() - lineStart > 70) {
            text += "\r\n";
            lineStart = text.size();
        }
    }
    return text;
}

enum TextKind { Ordinary = 0, DistinctWords = 1 };

// Args: megabytes, then the kind of text.
QString textFile(const benchmark::State& state)
{
    const qint64 megabytes = state.range(0);
    const auto kind = TextKind(state.range(1));
    static QTemporaryDir dir;
    static std::map<std::pair<qint64, TextKind>, QString> files;
    auto found = files.find({megabytes, kind});
    if (found != files.end())
        return found->second;
    const QString path = dir.filePath(QStringLiteral("text-%1MB-%2.txt").arg(megabytes).arg(int(kind)));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(kind == Ordinary ? generatedText(megabytes << 20) : distinctWordsText(megabytes << 20));
    file.close();
    return files[{megabytes, kind}] = path;
}

void runReport(benchmark::State& state, wordcount::ReportKind kind)
{
    const QString path = textFile(state);
    qsizetype reportSize = 0;
    double counter = 0;
    for (auto _ : state) {
        const std::optional<wordcount::ReportTexts> report = wordcount::scanFile(kind, path);
        if (!report) {
            state.SkipWithError("the scan gave no report");
            return;
        }
        reportSize = report->left.value_or(QString()).size() + report->right.value_or(QString()).size();
        counter = report->counter.trimmed().toDouble();
    }
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
    state.counters["report_chars"] = double(reportSize);
    state.counters["counter_label"] = counter;
}

void Words(benchmark::State& state) { runReport(state, wordcount::ReportKind::Words); }
void WordsByLength(benchmark::State& state) { runReport(state, wordcount::ReportKind::WordsByLength); }
void WordFrequency(benchmark::State& state) { runReport(state, wordcount::ReportKind::WordFrequency); }
void Characters(benchmark::State& state) { runReport(state, wordcount::ReportKind::Characters); }
void CharacterFrequency(benchmark::State& state) { runReport(state, wordcount::ReportKind::CharacterFrequency); }

/// The baseline: the coreutils pipeline that counts the same words, output thrown away as ours is kept.
void CoreutilsWordCount(benchmark::State& state)
{
    const QString path = textFile(state);
    for (auto _ : state) {
        QProcess pipeline;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        pipeline.setProcessEnvironment(environment);
        pipeline.setStandardInputFile(path);
        pipeline.setStandardOutputFile(QProcess::nullDevice());
        pipeline.start(QStringLiteral("sh"),
                       {QStringLiteral("-c"), QStringLiteral("tr -cs \"A-Za-z_'\" '\\n' | tr A-Z a-z | sort | uniq -c")});
        pipeline.waitForFinished(-1);
        if (pipeline.exitCode() != 0) {
            state.SkipWithError("the pipeline failed");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}

#define FILTER_BENCH(name)                                                                                             \
    BENCHMARK(name)                                                                                                    \
        ->ArgNames({"MB", "distinct"})                                                                                 \
        ->ArgsProduct({{1, 10, 100}, {Ordinary, DistinctWords}})                                                       \
        ->Unit(benchmark::kMillisecond)                                                                                \
        ->UseRealTime()
FILTER_BENCH(CoreutilsWordCount);
FILTER_BENCH(Words);
FILTER_BENCH(WordsByLength);
FILTER_BENCH(WordFrequency);
FILTER_BENCH(Characters);
FILTER_BENCH(CharacterFrequency);

} // namespace
