// The filter window's five reports over generated texts of 1, 10 and 100 MB (code page 936, English with
// one Chinese run in ten, lines of about 70 characters), and over texts whose words are nearly all distinct
// (random words of five to seven letters: about 1.48 million in 10 MB), beside the coreutils word count
//   tr -cs "A-Za-z_'" '\n' | tr A-Z a-z | sort | uniq -c
// over the same file in the same run. Bytes per second that stay flat from 1 to 100 MB show the reports are
// linear. The files are read warm (just written, in the page cache) by both sides.
// Then the filter window itself: from the click on a report button to the report shown, with the longest
// time its thread kept the window waiting (a frame probe); the stop button during a scan; scrolling a
// report of 1.45 million lines, and a letter typed into it at a random place, from the key to the drawing
// (beside the scrolling, which draws as much without the edit).

#include "bench/support/frame_probe.h"

#include "controls/held_text_view.h"
#include "platform/cp936.h"
#include "wordlists/filter_reports.h"
#include "wordlists/filter_window.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>

namespace
{

constexpr int kVocabulary = 30000;

// A made-up word for a rank: short for common ranks, as in real text.
QByteArray wordForRank(int rank, QRandomGenerator& random)
{
    static const char* const syllables[] = {"ba", "co", "de", "fi",  "gu", "ha",  "jo", "ke", "li",
                                            "mo", "nu", "pa", "qui", "ro", "se",  "ti", "va", "wo",
                                            "xe", "yu", "ze", "th",  "st", "ing", "er", "an"};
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
    static const QString chinese =
        QStringLiteral("我们学习英语的时候要多读多听每天进步一点点就会有很大的收获");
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

void runReport(benchmark::State& state, wordlists::ReportKind kind)
{
    const QString path = textFile(state);
    qsizetype reportSize = 0;
    double counter = 0;
    for (auto _ : state) {
        const std::optional<wordlists::ReportTexts> report = wordlists::scanFile(kind, path);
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

void Words(benchmark::State& state)
{
    runReport(state, wordlists::ReportKind::Words);
}
void WordsByLength(benchmark::State& state)
{
    runReport(state, wordlists::ReportKind::WordsByLength);
}
void WordFrequency(benchmark::State& state)
{
    runReport(state, wordlists::ReportKind::WordFrequency);
}
void Characters(benchmark::State& state)
{
    runReport(state, wordlists::ReportKind::Characters);
}
void CharacterFrequency(benchmark::State& state)
{
    runReport(state, wordlists::ReportKind::CharacterFrequency);
}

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
                       {QStringLiteral("-c"),
                        QStringLiteral("tr -cs \"A-Za-z_'\" '\\n' | tr A-Z a-z | sort | uniq -c")});
        pipeline.waitForFinished(-1);
        if (pipeline.exitCode() != 0) {
            state.SkipWithError("the pipeline failed");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}

#define FILTER_BENCH(name)                                                                                   \
    BENCHMARK(name)                                                                                          \
        ->ArgNames({"MB", "distinct"})                                                                       \
        ->ArgsProduct({{1, 10, 100}, {Ordinary, DistinctWords}})                                             \
        ->Unit(benchmark::kMillisecond)                                                                      \
        ->UseRealTime()
FILTER_BENCH(CoreutilsWordCount);
FILTER_BENCH(Words);
FILTER_BENCH(WordsByLength);
FILTER_BENCH(WordFrequency);
FILTER_BENCH(Characters);
FILTER_BENCH(CharacterFrequency);

// The filter window, shown, with the benchmark's text chosen.
std::unique_ptr<wordlists::FilterWindow> filterWindowOn(const benchmark::State& state)
{
    benchsupport::ensureApplication();
    auto window = std::make_unique<wordlists::FilterWindow>();
    window->show();
    window->takeChosenFile(textFile(state));
    return window;
}

// Runs a report until the window is idle again; false when it never is.
bool runToIdle(wordlists::FilterWindow& window, wordlists::ReportKind kind)
{
    window.runReport(kind);
    return benchsupport::runEventsUntil([&] { return !window.scanBusyFlag(); });
}

// The filter window from the report button's click until the report is drawn, the frame probe running.
void FilterWindowShowsReport(benchmark::State& state)
{
    const std::unique_ptr<wordlists::FilterWindow> shown = filterWindowOn(state);
    wordlists::FilterWindow& window = *shown;
    benchsupport::FrameProbe probe;
    double longestFrame = 0;
    qsizetype lines = 0;
    // Each report replaces the one before, as when a learner runs one report after another.
    for (auto _ : state) {
        probe.start();
        if (!runToIdle(window, wordlists::ReportKind::WordsByLength)) {
            state.SkipWithError("the report did not end");
            return;
        }
        QApplication::processEvents(); // the report drawn
        longestFrame = std::max(longestFrame, probe.longestGapMs());
        lines = window.leftArea->heldText().lineCount();
    }
    state.counters["longest_frame_ms"] = longestFrame;
    state.counters["report_lines"] = double(lines);
}

// The stop button 200 ms into a scan of the file: how long until the window is idle again.
void FilterWindowStopsAScan(benchmark::State& state)
{
    const std::unique_ptr<wordlists::FilterWindow> shown = filterWindowOn(state);
    wordlists::FilterWindow& window = *shown;
    benchsupport::FrameProbe probe;
    double longestFrame = 0;
    double longestStop = 0;
    for (auto _ : state) {
        probe.start();
        window.runReport(wordlists::ReportKind::Words);
        QElapsedTimer clock;
        clock.start();
        benchsupport::runEventsUntil([&] { return clock.elapsed() >= 200; });
        clock.restart();
        window.stopRequest();
        benchsupport::runEventsUntil([&] { return !window.scanBusyFlag(); });
        longestStop = std::max(longestStop, double(clock.nsecsElapsed()) / 1e6);
        longestFrame = std::max(longestFrame, probe.longestGapMs());
    }
    state.counters["stop_to_idle_ms"] = longestStop;
    state.counters["longest_frame_ms"] = longestFrame;
}

// A report of 1.45 million lines scrolled to random places by its bar, each drawn at once.
void FilterWindowScrollsReport(benchmark::State& state)
{
    const std::unique_ptr<wordlists::FilterWindow> shown = filterWindowOn(state);
    wordlists::FilterWindow& window = *shown;
    runToIdle(window, wordlists::ReportKind::Words);
    QScrollBar* bar = window.leftArea->verticalScrollBar();
    QRandomGenerator random(3);
    for (auto _ : state) {
        bar->setValue(int(random.bounded(bar->maximum() + 1)));
        window.leftArea->viewport()->repaint();
    }
    state.counters["report_lines"] = double(window.leftArea->heldText().lineCount());
}

// A letter typed at a random place of a report of 1.45 million lines, from the key until it is drawn.
void FilterWindowTypesIntoReport(benchmark::State& state)
{
    const std::unique_ptr<wordlists::FilterWindow> shown = filterWindowOn(state);
    wordlists::FilterWindow& window = *shown;
    runToIdle(window, wordlists::ReportKind::Words);
    controls::HeldTextView* area = window.leftArea;
    QRandomGenerator random(3);
    for (auto _ : state) {
        state.PauseTiming();
        area->setCaret(qsizetype(random.bounded(double(area->heldText().length()))));
        area->viewport()->repaint();
        state.ResumeTiming();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(area, &key);
        area->viewport()->repaint();
    }
    state.counters["report_lines"] = double(area->heldText().lineCount());
}

BENCHMARK(FilterWindowShowsReport)
    ->ArgNames({"MB", "distinct"})
    ->ArgsProduct({{10}, {Ordinary, DistinctWords}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(FilterWindowStopsAScan)
    ->ArgNames({"MB", "distinct"})
    ->Args({10, DistinctWords})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(FilterWindowScrollsReport)
    ->ArgNames({"MB", "distinct"})
    ->Args({10, DistinctWords})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(FilterWindowTypesIntoReport)
    ->ArgNames({"MB", "distinct"})
    ->Args({10, DistinctWords})
    ->Unit(benchmark::kMicrosecond);

} // namespace
