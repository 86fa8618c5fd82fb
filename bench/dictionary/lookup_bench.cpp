// The hover lookup against a generated dictionary of 100,000 entries (about 8 MB): building the
// index, one lookup, and 10,000 lookups of random words, beside grep -F of the coded headwords over
// the same file in the same run as the baseline of a plain pass over the file.

#include "ciphers/my_code_word_en.h"
#include "dictionary/word_entry_lookup.h"
#include "platform/cp936.h"

#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/dictionary/grep_baseline.h"

namespace {

constexpr int kEntries = 100000;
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
    GeneratedDictionary()
    {
        path = dir.path() + QStringLiteral("/easydic2.txt");
        QStringList lines;
        for (int i = 0; i < kEntries; ++i) {
            lines << myCodeWordEn::encodeHeadword(wordAt(i)) +
                         QStringLiteral("2]n. 第%1个词的解释，用来填满这一行]]v. 另一个意思，再长一点的说明文字3[fVnEtIk").arg(i);
        }
        platform::writeCp936Lines(path, lines);
        QRandomGenerator random(7);
        for (int i = 0; i < kRandomLookups; ++i)
            randomCodes << myCodeWordEn::encodeHeadword(wordAt(int(random.bounded(kEntries))));
        patternFile = dir.path() + QStringLiteral("/patterns.txt");
        QFile patterns(patternFile);
        patterns.open(QIODevice::WriteOnly);
        for (const QString& code : randomCodes)
            patterns.write(platform::encodeCp936(code + QStringLiteral("2]")).value_or(QByteArray()) + '\n');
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
    QStringList randomCodes;
    mutable int touches = 0;
};

const GeneratedDictionary& dictionary()
{
    static const GeneratedDictionary generated;
    return generated;
}

void BuildIndex(benchmark::State& state)
{
    const GeneratedDictionary& dict = dictionary();
    const QString code = dict.randomCodes.front();
    for (auto _ : state) {
        state.PauseTiming();
        dict.touch();
        state.ResumeTiming();
        benchmark::DoNotOptimize(myFindWord::findWordEntry(code, dict.path));
    }
}
BENCHMARK(BuildIndex)->Unit(benchmark::kMillisecond);

void OneLookup(benchmark::State& state)
{
    const GeneratedDictionary& dict = dictionary();
    const QString code = dict.randomCodes.back();
    myFindWord::findWordEntry(code, dict.path);
    for (auto _ : state)
        benchmark::DoNotOptimize(myFindWord::findWordEntry(code, dict.path));
}
BENCHMARK(OneLookup)->Unit(benchmark::kMicrosecond);

void RandomLookups(benchmark::State& state)
{
    const GeneratedDictionary& dict = dictionary();
    myFindWord::findWordEntry(dict.randomCodes.front(), dict.path);
    for (auto _ : state) {
        for (const QString& code : dict.randomCodes)
            benchmark::DoNotOptimize(myFindWord::findWordEntry(code, dict.path));
    }
}
BENCHMARK(RandomLookups)->Unit(benchmark::kMillisecond);

/// Baseline for one lookup: grep -F for one coded headword over the same file.
void GrepOneWord(benchmark::State& state)
{
    const GeneratedDictionary& dict = dictionary();
    const QString pattern = QString::fromLatin1(platform::encodeCp936(dict.randomCodes.back() + QStringLiteral("2]"))
                                                    .value_or(QByteArray()));
    for (auto _ : state)
        benchmark::DoNotOptimize(runGrep({QStringLiteral("-m1"), QStringLiteral("-F"), pattern, dict.path}));
}
BENCHMARK(GrepOneWord)->Unit(benchmark::kMillisecond);

/// Baseline for the random lookups: one grep -F pass for all their coded headwords.
void GrepAllWords(benchmark::State& state)
{
    const GeneratedDictionary& dict = dictionary();
    for (auto _ : state) {
        benchmark::DoNotOptimize(runGrep(
            {QStringLiteral("-c"), QStringLiteral("-F"), QStringLiteral("-f"), dict.patternFile, dict.path}));
    }
}
BENCHMARK(GrepAllWords)->Unit(benchmark::kMillisecond);

} // namespace
