// Listing and searching the combined dictionary of 100,000 entries as the word-list window does, each beside
// a plain substring scan of the same lines in the same run: the scan tests every line for the same text and
// keeps the lines that hold it, which is the least any listing or search must do. Then the word-list window
// itself: from the listing button's click to the nouns shown (50,000 lines, 100,000 with explanations), with
// the longest time its thread kept the window waiting, beside the same text put into a plain text box.

#include "bench/support/frame_probe.h"

#include "ciphers/headword_coder.h"
#include "controls/held_text_view.h"
#include "platform/cp936.h"
#include "platform/program_state.h"
#include "wordlists/course_bank.h"
#include "wordlists/word_list_window.h"
#include "wordlists/word_listing.h"
#include "wordlists/word_search.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

// The number of entries in the generated combined dictionary; it sets the file written, the word
// sought by the exact searches and the size of every listing below.
constexpr int kEntries = 100000;

// Spells i + 1 in base 26, least significant digit first, with 'a' as 0, then adds "ing". For
// example, i = 0 gives "bing", i = 25 gives "abing", and i = 99999 (100000 = 4, 24, 17, 5) gives
// "eyrfing". The last letter is never 'a', so each i gives a different word.
QString wordAt(int i)
{
    QString word;
    for (int n = i + 1; n > 0; n /= 26)
        word += QChar(u'a' + n % 26);
    return word + QStringLiteral("ing");
}

/// Half the entries are nouns, a quarter adverbs, a quarter verbs; phonetics vary with the word.
QString explanationAt(int i)
{
    // Cases 0 and 1 give the nouns, so 50,000 of the 100,000 entries carry "n.".
    switch (i % 4) {
    case 0:
    case 1:
        return QStringLiteral("n. 第%1个词的解释，用来填满这一行]]v. 另一个意思，再长一点的说明文字").arg(i);
    case 2:
        return QStringLiteral("adv . 第%1个副词的解释]]用法说明").arg(i);
    default:
        return QStringLiteral("vt. 第%1个动词的解释]]vi. 不及物的用法").arg(i);
    }
}

// dir is declared before bank, so it is built before the constructor body runs, and dir.path()
// already names a live folder when the file is written there.
struct CombinedDictionary {
    CombinedDictionary()
    {
        QStringList lines;
        for (int i = 0; i < kEntries; ++i) {
            const QString word = wordAt(i);
            // Each line is the encoded headword, then "2]" and the explanation, then "3[" and the
            // word's first three letters, then the same fixed tail. Every line therefore holds
            // "2]" and "3[" literally.
            lines << ciphers::encodeHeadword(word) + QStringLiteral("2]") + explanationAt(i) +
                         QStringLiteral("3[") + word.left(3) + QStringLiteral("5fVnEtIk");
        }
        platform::writeCp936Lines(dir.path() + QStringLiteral("/easydic2.txt"), lines);
        // The bank is loaded from the file just written, so every benchmark reads the same 100,000
        // entries through loadCourseBank.
        bank = *wordlists::loadCourseBank(wordlists::kCombinedCourse, dir.path());
    }
    QTemporaryDir dir;
    wordlists::CourseBank bank;
};

// The dictionary is a static local, built on the first call and shared by all benchmarks in the
// run. Each benchmark calls this before its timed loop, so writing and loading the file is never
// timed.
const CombinedDictionary& combined()
{
    static const CombinedDictionary dictionary;
    return dictionary;
}

/// The baseline: every line tested for the text, the lines that hold it kept.
QStringList substringScan(const platform::HeldLines& lines, const QString& text)
{
    // The scan does no parsing: a line counts as a hit when the text occurs anywhere in it,
    // headword, explanation or phonetics.
    QStringList hits;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).contains(text))
            hits << lines.at(i).toString();
    }
    return hits;
}

void LoadCombinedBank(benchmark::State& state)
{
    const CombinedDictionary& dictionary = combined();
    // The whole load is timed, reading and parsing together; ReadLinesBaseline times only the
    // reading of the same file.
    for (auto _ : state)
        benchmark::DoNotOptimize(
            wordlists::loadCourseBank(wordlists::kCombinedCourse, dictionary.dir.path()));
}

void ReadLinesBaseline(benchmark::State& state)
{
    const QString path = combined().dir.path() + QStringLiteral("/easydic2.txt");
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::readCp936Lines(path));
}

void ListNouns(benchmark::State& state)
{
    const platform::HeldLines& entries = combined().bank.entries;
    for (auto _ : state) {
        // longest is an out-parameter that the listing fills, so it is reset on each pass.
        int longest = 0;
        const wordlists::ResultLines listing =
            wordlists::listByPartOfSpeech(entries, QStringLiteral("n."), true, longest);
        benchmark::DoNotOptimize(listing.joined());
    }
}

void ListNounsBaseline(benchmark::State& state)
{
    const platform::HeldLines& entries = combined().bank.entries;
    for (auto _ : state)
        benchmark::DoNotOptimize(substringScan(entries, QStringLiteral("n.")).join(QStringLiteral("\r\n")));
}

void ListByLength(benchmark::State& state)
{
    const platform::HeldLines& entries = combined().bank.entries;
    for (auto _ : state)
        benchmark::DoNotOptimize(wordlists::listByLength(entries, 6, QString(), true).joined());
}

void ListByLengthAndSort(benchmark::State& state)
{
    const platform::HeldLines& entries = combined().bank.entries;
    for (auto _ : state) {
        int longest = 0;
        // The listing's longest is passed on to sortByLength, so the sort can run only after the
        // listing has filled it.
        const wordlists::ResultLines listing =
            wordlists::listByPartOfSpeech(entries, QStringLiteral("*."), false, longest);
        benchmark::DoNotOptimize(wordlists::sortByLength(listing, longest, false));
    }
}

// Every generated line contains "2]", so this scan keeps all 100,000 lines. That makes it the
// baseline for listing everything.
void ListEverythingBaseline(benchmark::State& state)
{
    const platform::HeldLines& entries = combined().bank.entries;
    for (auto _ : state)
        benchmark::DoNotOptimize(substringScan(entries, QStringLiteral("2]")).join(QStringLiteral("\r\n")));
}

void SearchWordContaining(benchmark::State& state)
{
    const platform::HeldLines& entries = combined().bank.entries;
    for (auto _ : state) {
        int longest = 0;
        benchmark::DoNotOptimize(
            wordlists::findWordContaining(entries, QStringLiteral("abi"), longest).joined());
    }
}

void SearchWordContainingBaseline(benchmark::State& state)
{
    const platform::HeldLines& entries = combined().bank.entries;
    for (auto _ : state)
        benchmark::DoNotOptimize(substringScan(entries, QStringLiteral("abi")).join(QStringLiteral("\r\n")));
}

void SearchWordExactLast(benchmark::State& state)
{
    const platform::HeldLines& entries = combined().bank.entries;
    // The exact search looks for the last entry written, "eyrfing".
    const QString last = wordAt(kEntries - 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(wordlists::findWordExact(entries, last));
}

void SearchWordExactBaseline(benchmark::State& state)
{
    const platform::HeldLines& entries = combined().bank.entries;
    // The baseline looks for the same word followed by the "2]" that ends a headword in each line.
    const QString last = wordAt(kEntries - 1) + QStringLiteral("2]");
    for (auto _ : state)
        benchmark::DoNotOptimize(substringScan(entries, last));
}

void SearchPhoneticContaining(benchmark::State& state)
{
    const platform::HeldLines& entries = combined().bank.entries;
    for (auto _ : state)
        benchmark::DoNotOptimize(wordlists::findPhoneticContaining(entries, QStringLiteral("ab5f")).joined());
}

void SearchPhoneticExact(benchmark::State& state)
{
    const platform::HeldLines& entries = combined().bank.entries;
    // The exact phonetic query is "3[", three letters and the fixed tail. Any word whose first
    // three letters are "abi" matches, for example wordAt(25) = "abing".
    const QString query = QStringLiteral("3[abi5fVnEtIk");
    for (auto _ : state) {
        int hits = 0;
        benchmark::DoNotOptimize(wordlists::findPhoneticExact(entries, query, hits));
    }
}

void SearchPhoneticBaseline(benchmark::State& state)
{
    const platform::HeldLines& entries = combined().bank.entries;
    for (auto _ : state)
        benchmark::DoNotOptimize(substringScan(entries, QStringLiteral("ab5f")).join(QStringLiteral("\r\n")));
}

/// The baseline of the window's result box: the nouns' text put into a plain text box of its size, which lays
/// out every line. Arg: with explanations.
void ShowNounsInPlainTextBox(benchmark::State& state)
{
    benchsupport::ensureApplication();
    int longest = 0;
    // The text is listed once, outside the loop, so only putting it into the box is timed.
    QString text = wordlists::listByPartOfSpeech(combined().bank.entries, QStringLiteral("n."),
                                                 state.range(0) != 0, longest)
                       .joined();
    // joined() separates lines with CRLF; the box is given one line feed per line instead.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QPlainTextEdit box;
    // The box is given the size of the window's result box, so both lay out and draw the same
    // area.
    box.resize(630, 260);
    box.show();
    for (auto _ : state) {
        box.setPlainText(text);
        // The one processEvents pass lets the box lay out and paint inside the timed iteration.
        QApplication::processEvents();
    }
}

/// The word-list window on the combined dictionary: the listing button clicked for the nouns until the result
/// box is drawn, the frame probe running. Arg: with explanations.
void WordListWindowListsNouns(benchmark::State& state)
{
    benchsupport::ensureApplication();
    const CombinedDictionary& dictionary = combined();
    // The codText folder and appFolder are set before the window is built, so the window finds its
    // courses in the dictionary's folder.
    QDir(dictionary.dir.path()).mkpath(QStringLiteral("codText"));
    platform::program::appFolder = dictionary.dir.path();
    wordlists::WordListWindow window;
    window.show();
    window.courseBox->setCurrentIndex(window.courseBox->findText(wordlists::kCombinedCourse));
    window.chooseCourse();
    // The combined course is read on a thread of its own; the loop starts only once readingFiles()
    // is false. If that never happens, the benchmark ends at once.
    if (!benchsupport::runEventsUntil([&] { return !window.readingFiles(); })) {
        state.SkipWithError("the combined dictionary was not taken");
        return;
    }
    const int nouns = window.partOfSpeechBox->findText(QStringLiteral("n.(名词)"));
    window.partOfSpeechBox->setCurrentIndex(nouns);
    // setCurrentIndex does not emit activated, so the signal is raised by hand to give the window
    // the same notice a learner's choice would.
    emit window.partOfSpeechBox->activated(nouns);
    window.withExplanationBox->setChecked(state.range(0) != 0);
    benchsupport::FrameProbe probe;
    double longestFrame = 0;
    // Each click lists again into the same result box, replacing the result before it.
    // longestFrame keeps the worst gap over all iterations.
    for (auto _ : state) {
        probe.start();
        window.partOfSpeechSearchButton->click();
        QApplication::processEvents(); // the result drawn
        longestFrame = std::max(longestFrame, probe.longestGapMs());
    }
    state.counters["longest_frame_ms"] = longestFrame;
    // Both counters are read after the loop, from the last listing shown.
    state.counters["result_rows"] = window.resultRows();
    state.counters["result_lines"] = double(window.resultBox->heldText().lineCount());
}

} // namespace

// Arg 0 lists the nouns alone and 1 lists them with explanations. ShowNounsInPlainTextBox takes
// the same args, so each window run has a plain-box baseline.
BENCHMARK(WordListWindowListsNouns)
    ->ArgName("explanations")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(ShowNounsInPlainTextBox)
    ->ArgName("explanations")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// Each search or listing is registered next to the baseline scan it is compared with, so the pairs
// sit side by side in the output.
BENCHMARK(LoadCombinedBank)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadLinesBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(ListNouns)->Unit(benchmark::kMillisecond);
BENCHMARK(ListNounsBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(ListByLength)->Unit(benchmark::kMillisecond);
BENCHMARK(ListByLengthAndSort)->Unit(benchmark::kMillisecond);
BENCHMARK(ListEverythingBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(SearchWordContaining)->Unit(benchmark::kMillisecond);
BENCHMARK(SearchWordContainingBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(SearchWordExactLast)->Unit(benchmark::kMillisecond);
BENCHMARK(SearchWordExactBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(SearchPhoneticContaining)->Unit(benchmark::kMillisecond);
BENCHMARK(SearchPhoneticExact)->Unit(benchmark::kMillisecond);
BENCHMARK(SearchPhoneticBaseline)->Unit(benchmark::kMillisecond);
