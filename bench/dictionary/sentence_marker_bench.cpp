// Showing the word in an example-sentence entry must stay linear in the entry's length whatever its
// markup: text of many "<" and no ">" (a damaged or hostile line) against ordinary sentence markup of
// the same length, beside QString::replace of the key over the same text as the baseline of one plain
// pass. Google Benchmark fits the complexity over the lengths.

#include "dictionary/example_sentences.h"

#include <QString>
#include <benchmark/benchmark.h>

namespace
{

const QString kCode = QStringLiteral("kEy");

QString unclosedBrackets(qsizetype length)
{
    return QString(length, u'<');
}

QString sentenceMarkup(qsizetype length)
{
    const QString unit = QStringLiteral("<FONT color=red>kEy</FONT>&nbsp;is here.<br>");
    QString text;
    while (text.size() < length)
        text += unit;
    text.truncate(length);
    return text;
}

void run(benchmark::State& state, QString (*make)(qsizetype))
{
    const QString html = make(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            dictionary::example_sentences::showWordInSentences(html, kCode, QStringLiteral("word")));
    state.SetComplexityN(state.range(0));
}

void BM_MarkUnclosedBrackets(benchmark::State& state)
{
    run(state, unclosedBrackets);
}

void BM_MarkSentenceMarkup(benchmark::State& state)
{
    run(state, sentenceMarkup);
}

void BM_Baseline_ReplaceOverUnclosedBrackets(benchmark::State& state)
{
    const QString html = unclosedBrackets(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(QString(html).replace(kCode, QStringLiteral("word")));
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(BM_MarkUnclosedBrackets)->RangeMultiplier(2)->Range(40000, 320000)->Complexity();
BENCHMARK(BM_MarkSentenceMarkup)->RangeMultiplier(2)->Range(40000, 320000)->Complexity();
BENCHMARK(BM_Baseline_ReplaceOverUnclosedBrackets)->RangeMultiplier(2)->Range(40000, 320000)->Complexity();
