// The hover lookup against generated dictionaries of 100,000 entries (about 8 MB) and 1,000,000 entries:
// building the index (from a freshly written file, whose pages the write leaves in the page cache, and again
// from the same file), one random word looked up as the quick-lookup bar looks it up (another word each time,
// so no answer is at hand from the word before), and 10,000 lookups of random words, beside grep -F of the
// same coded headwords (the same bytes, read from a pattern file) over the same file in the same run as the
// baseline of a plain pass over it. The bar's lookup is given by the spread of ten runs.
// Run it as it is, no display or sound server needed: build/bench/lookup_bench

#include "bench/dictionary/grep_baseline.h"
#include "bench/support/run_statistics.h"
#include "ciphers/headword_coder.h"
#include "dictionary/bar_lookups.h"
#include "dictionary/indexed_data_file.h"
#include "dictionary/word_entry_lookup.h"
#include "platform/cp936.h"

#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace
{

constexpr int kRandomLookups = 10000;

QString wordAt(int i)
{
    // Letters only, so every word has a distinct coded headword.
    QString word;
    for (int n = i + 1; n > 0; n /= 26)
        word += QChar(u'a' + n % 26);
    return word + QStringLiteral("ing");
}

struct GeneratedDictionary {
    explicit GeneratedDictionary(int entries)
    {
        path = dir.path() + QStringLiteral("/easydic2.txt");
        QStringList lines;
        for (int i = 0; i < entries; ++i) {
            lines
                << ciphers::encodeHeadword(wordAt(i)) +
                       QStringLiteral(
                           "2]n. 第%1个词的解释，用来填满这一行]]v. 另一个意思，再长一点的说明文字3[fVnEtIk")
                           .arg(i);
        }
        platform::writeCp936Lines(path, lines);
        QFile written(path);
        written.open(QIODevice::ReadOnly);
        bytes = written.readAll();
        QRandomGenerator random(7);
        for (int i = 0; i < kRandomLookups; ++i) {
            randomWords << wordAt(int(random.bounded(entries)));
            randomCodes << ciphers::encodeHeadword(randomWords.back());
        }
        patternFile = dir.path() + QStringLiteral("/patterns.txt");
        QFile patterns(patternFile);
        patterns.open(QIODevice::WriteOnly);
        for (const QString& code : randomCodes)
            patterns.write(platform::encodeCp936(code + QStringLiteral("2]")).value_or(QByteArray()) + '\n');
        // grep reads its one pattern from a file too: an argument would reach it re-encoded, not as the
        // file's bytes.
        onePatternFile = dir.path() + QStringLiteral("/one-pattern.txt");
        QFile onePattern(onePatternFile);
        onePattern.open(QIODevice::WriteOnly);
        onePattern.write(
            platform::encodeCp936(randomCodes.back() + QStringLiteral("2]")).value_or(QByteArray()) + '\n');
        entryMarkerFile = dir.path() + QStringLiteral("/entry-marker.txt");
        QFile entryMarker(entryMarkerFile);
        entryMarker.open(QIODevice::WriteOnly);
        entryMarker.write("2]\n");
    }
    /// The file written anew from its bytes: a new file whose pages only the write has touched.
    void rewrite() const
    {
        QFile::remove(path);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        file.close();
        touch();
    }
    /// A new modification time makes the next lookup read and index the file again.
    void touch() const
    {
        QFile file(path);
        file.open(QIODevice::ReadWrite);
        file.setFileTime(QDateTime::currentDateTime().addSecs(++touches), QFileDevice::FileModificationTime);
    }

    QTemporaryDir dir;
    QString path;
    QString patternFile;
    QString onePatternFile;
    QString entryMarkerFile;
    QByteArray bytes;
    QStringList randomWords;
    QStringList randomCodes;
    mutable int touches = 0;
};

const GeneratedDictionary& dictionary(int entries)
{
    static std::map<int, std::unique_ptr<GeneratedDictionary>> generated;
    std::unique_ptr<GeneratedDictionary>& dict = generated[entries];
    if (!dict)
        dict = std::make_unique<GeneratedDictionary>(entries);
    return *dict;
}

/// Builds the index of the dictionary again on every iteration; the file is written anew first when fresh.
void buildIndexEachTime(benchmark::State& state, bool fresh)
{
    const GeneratedDictionary& dict = dictionary(int(state.range(0)));
    const QString code = dict.randomCodes.front();
    // Every lookup checks the file here, so each changed file is read and indexed again.
    const auto recheckInterval = dictionary::dataFileRecheckInterval;
    dictionary::dataFileRecheckInterval = std::chrono::milliseconds(0);
    for (auto _ : state) {
        state.PauseTiming();
        if (fresh)
            dict.rewrite();
        else
            dict.touch();
        state.ResumeTiming();
        benchmark::DoNotOptimize(dictionary::word_entry_lookup::findWordEntry(code, dict.path));
    }
    dictionary::dataFileRecheckInterval = recheckInterval;
}

void BuildIndex(benchmark::State& state)
{
    buildIndexEachTime(state, false);
}
BENCHMARK(BuildIndex)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BuildIndexFromFreshFile(benchmark::State& state)
{
    buildIndexEachTime(state, true);
}
BENCHMARK(BuildIndexFromFreshFile)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

/// Baseline for building the index: one grep -F pass counting the lines that hold an entry's "2]".
void GrepCountEntries(benchmark::State& state)
{
    const GeneratedDictionary& dict = dictionary(int(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(runGrep({QStringLiteral("-c"), QStringLiteral("-F"), QStringLiteral("-f"),
                                          dict.entryMarkerFile, dict.path}));
    }
}
BENCHMARK(GrepCountEntries)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BarLookupOfARandomWord(benchmark::State& state)
{
    const GeneratedDictionary& dict = dictionary(int(state.range(0)));
    const QString folder = dict.dir.path();
    dictionary::englishForBar(dict.randomWords.front(), folder); // the index is made
    qsizetype next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(dictionary::englishForBar(dict.randomWords[next], folder));
        next = (next + 1) % dict.randomWords.size();
    }
}
BENCHMARK(BarLookupOfARandomWord)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMicrosecond)
    ->Apply([](benchmark::internal::Benchmark* b) { bench_runs::withSpread(b); });

void RandomLookups(benchmark::State& state)
{
    const GeneratedDictionary& dict = dictionary(int(state.range(0)));
    dictionary::word_entry_lookup::findWordEntry(dict.randomCodes.front(), dict.path);
    for (auto _ : state) {
        for (const QString& code : dict.randomCodes)
            benchmark::DoNotOptimize(dictionary::word_entry_lookup::findWordEntry(code, dict.path));
    }
}
BENCHMARK(RandomLookups)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

/// Baseline for one lookup: grep -F for one coded headword over the same file.
void GrepOneWord(benchmark::State& state)
{
    const GeneratedDictionary& dict = dictionary(int(state.range(0)));
    if (runGrep({QStringLiteral("-m1"), QStringLiteral("-F"), QStringLiteral("-f"), dict.onePatternFile,
                 dict.path})
            .isEmpty()) {
        state.SkipWithError("grep found no line: the baseline would scan the whole file for nothing");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(runGrep({QStringLiteral("-m1"), QStringLiteral("-F"), QStringLiteral("-f"),
                                          dict.onePatternFile, dict.path}));
    }
}
BENCHMARK(GrepOneWord)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

/// Baseline for the random lookups: one grep -F pass for all their coded headwords.
void GrepAllWords(benchmark::State& state)
{
    const GeneratedDictionary& dict = dictionary(int(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(runGrep(
            {QStringLiteral("-c"), QStringLiteral("-F"), QStringLiteral("-f"), dict.patternFile, dict.path}));
    }
}
BENCHMARK(GrepAllWords)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
