// The character dictionary lookup against a generated "Hdict" folder holding a line for every two-byte
// character of code page 936 (about 21,900 lines of 150 characters in eleven files): one character on the
// last line of the largest file, and 1,000 random characters, beside grep -F of the same markers over the
// same files in the same run as the baseline of a plain pass.

#include "ciphers/hdict_store.h"
#include "dictionary/character_dictionary.h"
#include "platform/ansi_code.h"
#include "platform/cp936.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/dictionary/grep_baseline.h"

#include <array>

namespace
{

constexpr int kRandomLookups = 1000;

struct GeneratedCharacterFiles {
    GeneratedCharacterFiles()
    {
        QDir(dir.path()).mkpath(QStringLiteral("Hdict"));
        std::array<QStringList, 11> files;
        std::array<QChar, 11> lastCharacter;
        for (int lead = 0x81; lead <= 0xFE; ++lead) {
            for (int trail = 0x40; trail <= 0xFE; ++trail) {
                const std::optional<QChar> ch = platform::charFromAnsiCode(lead * 256 + trail);
                if (!ch || ch->isSurrogate())
                    continue;
                const int key = *ciphers::hdict_store::characterKey(*ch);
                const QString entry =
                    QStringLiteral("<b>%1</b> pīnyīn<br>【释义】第%2个字的解释，用来填满这一行的说明文字。"
                                   "<br>【词语】%1子　%1人　大%1　%1字　一%1　不%1　%1的　%1天　%1水")
                        .arg(*ch)
                        .arg(key);
                const int file = ciphers::hdict_store::fileNumber(key) - 1;
                files[file].append(ciphers::hdict_store::lineMarker(key) +
                                   ciphers::hdict_store::storeEntry(entry).value_or(QString()));
                lastCharacter[file] = *ch;
                characters << *ch;
            }
        }
        for (int i = 0; i < 11; ++i) {
            paths << dir.path() + QStringLiteral("/Hdict/Hdict %1.txt").arg(i + 1);
            platform::writeCp936Lines(paths.last(), files[i]);
            if (files[i].size() > files[largestFile].size())
                largestFile = i;
        }
        lastOfLargest = lastCharacter[largestFile];
        QRandomGenerator random(7);
        patternFile = dir.path() + QStringLiteral("/patterns.txt");
        QFile patterns(patternFile);
        patterns.open(QIODevice::WriteOnly);
        for (int i = 0; i < kRandomLookups; ++i) {
            const QChar ch = characters[int(random.bounded(characters.size()))];
            randomCharacters << QString(ch);
            patterns.write(
                ciphers::hdict_store::lineMarker(*ciphers::hdict_store::characterKey(ch)).toLatin1() + '\n');
        }
    }

    QTemporaryDir dir;
    QStringList paths;
    QList<QChar> characters;
    QStringList randomCharacters;
    QString patternFile;
    int largestFile = 0;
    QChar lastOfLargest;
};

const GeneratedCharacterFiles& characterFiles()
{
    static const GeneratedCharacterFiles generated;
    return generated;
}

void CharacterOnLastLine(benchmark::State& state)
{
    const GeneratedCharacterFiles& files = characterFiles();
    const QString text(files.lastOfLargest);
    for (auto _ : state)
        benchmark::DoNotOptimize(dictionary::lookupCharacter(text, files.dir.path()));
}
BENCHMARK(CharacterOnLastLine)->Unit(benchmark::kMillisecond);

void RandomCharacters(benchmark::State& state)
{
    const GeneratedCharacterFiles& files = characterFiles();
    for (auto _ : state) {
        for (const QString& text : files.randomCharacters)
            benchmark::DoNotOptimize(dictionary::lookupCharacter(text, files.dir.path()));
    }
}
BENCHMARK(RandomCharacters)->Unit(benchmark::kMillisecond);

/// Baseline for one lookup: grep -F -m1 for the marker of the same character over its file.
void GrepCharacterOnLastLine(benchmark::State& state)
{
    const GeneratedCharacterFiles& files = characterFiles();
    const QString marker =
        ciphers::hdict_store::lineMarker(*ciphers::hdict_store::characterKey(files.lastOfLargest));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            runGrep({QStringLiteral("-m1"), QStringLiteral("-F"), marker, files.paths[files.largestFile]}));
}
BENCHMARK(GrepCharacterOnLastLine)->Unit(benchmark::kMillisecond);

/// Baseline for the random lookups: one grep -F pass over all eleven files for all their markers.
void GrepRandomCharacters(benchmark::State& state)
{
    const GeneratedCharacterFiles& files = characterFiles();
    for (auto _ : state) {
        benchmark::DoNotOptimize(runGrep(
            QStringList{QStringLiteral("-c"), QStringLiteral("-F"), QStringLiteral("-f"), files.patternFile} +
            files.paths));
    }
}
BENCHMARK(GrepRandomCharacters)->Unit(benchmark::kMillisecond);

} // namespace
