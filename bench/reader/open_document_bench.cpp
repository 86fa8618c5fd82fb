// Opening lessons of every size in the real web engine, clicked in the book tree: the time to the first
// screen, the time the first pointer move over a word then takes to be answered, the time the find
// box's full-text search takes to show its count and its first marks, and the peak memory of the
// program and of the engine's renderer. The small lesson is the baseline: the engine's fixed cost of a
// page. A lesson of empty lines is measured against one of words of the same size.

#include "bench/process_memory.h"
#include "platform/cp936.h"
#include "reader/book_tree.h"
#include "reader/find_box.h"
#include "reader/page_scheme.h"
#include "reader/reader_view.h"
#include "reader/text_loader.h"
#include "platform/program_state.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <benchmark/benchmark.h>
#include <map>

namespace
{

constexpr int waitMs = 600000;

// The engine's processes: every descendant of this process (the zygotes fork the renderers, which keep
// the zygotes' command lines, so all of them are counted; the small lesson shows their fixed share).
QStringList enginePids()
{
    std::map<QString, QString> parentOf;
    QStringList candidates;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        if (pid.toInt() <= 0)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        parentOf[pid] = QString::fromLatin1(text.mid(text.lastIndexOf(')') + 2).split(' ').value(1));
        candidates << pid;
    }
    const QString self = QString::number(QCoreApplication::applicationPid());
    QStringList ours;
    for (const QString& pid : candidates) {
        if (pid == self)
            continue;
        for (QString at = pid; !at.isEmpty() && at != u"0"_qs && at != u"1"_qs; at = parentOf[at]) {
            if (at == self) {
                ours << pid;
                break;
            }
        }
    }
    return ours;
}

double engineMegabytes(const QByteArray& field)
{
    double total = 0;
    for (const QString& pid : enginePids())
        total += statusMegabytes(pid, field);
    return total;
}

struct Lesson {
    const char* name;
    qint64 bytes;
    bool emptyLines;
};

struct Reader {
    QTemporaryDir folder;
    reader::ReaderView view;
    reader::TextLoader loader{view};
    reader::BookTree tree{view};
    reader::mybox1Find findBox{loader, view};
    QStringList titles;

    Reader()
    {
        program::appFolder = folder.path();
        QDir().mkpath(folder.filePath(QStringLiteral("DATA")));
        const QString line = QStringLiteral("Tom and his cat live in a small town. 汤姆和他的猫住在一个小镇上。");
        const Lesson lessons[] = {{"small.txt", 0, false},  {"words4.txt", 4'000'000, false},
                                  {"empty4.txt", 4'000'000, true}, {"big5.txt", 5'000'000, false},
                                  {"big50.txt", 50'000'000, false}};
        for (const Lesson& lesson : lessons) {
            QStringList lines{line};
            const QString each = lesson.emptyLines ? QString() : line;
            for (qint64 bytes = 0; bytes < lesson.bytes; bytes += lesson.emptyLines ? 2 : 80)
                lines << each;
            platform::writeCp936Lines(folder.filePath(u"DATA/"_qs + QString::fromLatin1(lesson.name)), lines);
        }
        view.resize(800, 600);
        view.show();
        (void)QTest::qWaitForWindowExposed(&view);
        view.pageBodyTag(program::appFolder);
        tree.useLoader(loader);
        tree.Command2.press();
        QObject::connect(&view, &reader::ReaderView::pageReport, &view,
                         [this](const QString& title, const QString&, const QString&) { titles << title; });
    }

    // Runs the event loop until a title matches. QTest::qWaitFor would sleep 10 ms between its rounds
    // of events, and the engine needs many rounds on this thread to load a page: that sleep, not the
    // page, would be measured.
    bool waitForTitle(const std::function<bool(const QString&)>& matches)
    {
        const auto seen = [&] { return std::any_of(titles.begin(), titles.end(), matches); };
        if (seen())
            return true;
        QEventLoop loop;
        QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
        const QMetaObject::Connection watch = QObject::connect(
            &view, &reader::ReaderView::pageReport, &loop, [&](const QString& title, const QString&, const QString&) {
                if (matches(title))
                    loop.quit();
            });
        loop.exec();
        QObject::disconnect(watch);
        return seen();
    }

    // Clicks the lesson; returns once its page reports its title: the first screen is up and answers.
    bool open(const QString& name)
    {
        QTreeWidgetItem* root = tree.TreeView1->topLevelItem(0);
        for (int i = 0; i < root->childCount(); ++i) {
            if (root->child(i)->text(0) != name)
                continue;
            titles.clear();
            tree.Text101.setText(QString()); // the same lesson again is a new open
            emit tree.TreeView1->itemClicked(root->child(i), 0);
            return waitForTitle([](const QString& t) { return t == u"Orvanne"_qs; });
        }
        return false;
    }

    // Moves the pointer onto the first word and waits for the word to be reported.
    bool pointAtFirstWord()
    {
        titles.clear();
        QWidget* surface = view.focusProxy();
        QTest::mouseMove(surface, QPoint(10, 30));
        QTest::mouseMove(surface, QPoint(30, 18));
        return waitForTitle([](const QString& t) { return t == u"Tom"_qs; });
    }
};

Reader& theReader()
{
    static Reader* reader = new Reader;
    return *reader;
}

// Starts the peak memory of the program and of the engine's processes afresh, so that the peaks read
// later are those of the work in between.
void resetPeaks()
{
    QStringList pids = enginePids();
    pids << QString::number(QCoreApplication::applicationPid());
    for (const QString& pid : pids)
        resetPeak(pid);
}

struct MemoryBefore {
    double program = 0;
    double engine = 0;
};

MemoryBefore memoryNow()
{
    return {statusMegabytes(QString::number(QCoreApplication::applicationPid()), "VmRSS"), engineMegabytes("VmRSS")};
}

// The peaks since resetPeaks(), and what they grew by from `before`.
void addMemoryCounters(benchmark::State& state, const MemoryBefore& before)
{
    const QString self = QString::number(QCoreApplication::applicationPid());
    const double programPeak = statusMegabytes(self, "VmHWM");
    const double enginePeak = engineMegabytes("VmHWM");
    state.counters["program_peak_MB"] = programPeak;
    state.counters["program_growth_MB"] = programPeak - before.program;
    state.counters["program_now_MB"] = statusMegabytes(self, "VmRSS");
    state.counters["engine_peak_MB"] = enginePeak;
    state.counters["engine_growth_MB"] = enginePeak - before.engine;
    state.counters["engine_now_MB"] = engineMegabytes("VmRSS");
}

// Click to first screen, then the first pointer report after it.
void BM_OpenLesson(benchmark::State& state, const char* name)
{
    Reader& reader = theReader();
    // What the lesson shown before costs is given back first, by a page of the small lesson.
    reader.open(u"small.txt"_qs);
    QTest::qWait(2000);
    const MemoryBefore before = memoryNow();
    resetPeaks();
    double pointerMs = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        if (!reader.open(QString::fromLatin1(name)))
            state.SkipWithError("the page never showed");
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        clock.restart();
        if (!reader.pointAtFirstWord())
            state.SkipWithError("the pointer was never answered");
        pointerMs = clock.nsecsElapsed() / 1e6;
    }
    state.counters["pointer_answer_ms"] = pointerMs;
    reader.loader.finishLoading();
    QTest::qWait(2000); // the engine settles
    addMemoryCounters(state, before);
}

// The find box's full-text search: its count shown, then the marked page's first screen.
void BM_FindAll(benchmark::State& state, const char* name)
{
    Reader& reader = theReader();
    reader.open(QString::fromLatin1(name));
    // The lesson is read whole before the search, as it is a moment after it shows.
    reader.loader.finishLoading();
    QTest::qWait(1000);
    const MemoryBefore before = memoryNow();
    resetPeaks();
    reader.findBox.myText1->setText(u"cat"_qs);
    double countMs = 0;
    for (auto _ : state) {
        reader.titles.clear();
        QElapsedTimer clock;
        clock.start();
        reader.findBox.findFullText();
        countMs = clock.nsecsElapsed() / 1e6;
        if (!reader.waitForTitle([](const QString& t) { return t == u"Orvanne"_qs; }))
            state.SkipWithError("the marked page never showed");
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    }
    state.counters["count_shown_ms"] = countMs;
    state.SetLabel(reader.findBox.LabelCouNt->text().toStdString());
    addMemoryCounters(state, before);
}

#define LESSON(name, iterations)                                                                             \
    BENCHMARK_CAPTURE(BM_OpenLesson, name, #name ".txt")                                                     \
        ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(iterations);                            \
    BENCHMARK_CAPTURE(BM_FindAll, name, #name ".txt")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(iterations)

LESSON(small, 5);
LESSON(words4, 3);
LESSON(empty4, 3);
LESSON(big5, 3);
LESSON(big50, 2);

} // namespace

int main(int argc, char** argv)
{
    reader::registerPageScheme();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
