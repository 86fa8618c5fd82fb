// Lessons in the real program as a learner meets them, timed from outside: the input goes through the X
// server as a hand's would, and a wait ends when the screen shows its answer (read back from the X server)
// or the test sound server's sink plays it. The program runs on the test display with the web engine's GPU
// off, as in CI, from a program folder of the benchmark's own whose library holds the lessons below.
//
// - ClickToLessonPainted: a click on a lesson in the book tree, to its first screen painted. Cold: a
//   program started anew for each run, the lesson's file dropped from the page cache (posix_fadvise
//   DONTNEED after writing it out), with the memory the open took (peaks of the program and of its web
//   engine's processes, and their growth over what they held before the click, also per byte of the
//   file). Warm: one program, the file cached, another lesson opened in between. The one-line lesson is
//   the baseline: the engine's fixed cost of a page; a lesson of ordinary lines is the baseline of the
//   lesson of long lines of the same size. longest_unanswered_ms is the longest the main window took to
//   answer a window manager's ping from the click on, over the 2 s a cold run then waits for the rest.
// - PointToWordAnswered: the pointer moved onto a random word of the 50 MB lesson, English and Chinese in
//   turn (so both voices speak), at the top, in the middle after the scroll bar's thumb was dragged there,
//   and at the end after End: to the quick-lookup bar's answer painted; heard_ms is when the word reached
//   the sink.
// - FindAllCountShown: a click on the find box's "全文查找 " to its count painted, right after the lesson's
//   first screen showed (its rest still being read) and once it is read whole; marks_painted_ms is when
//   the red marks showed on the page, longest_unanswered_ms the longest the main window took to answer a
//   window manager's ping meanwhile (a frozen window answers nothing); LongestUnansweredWhileIdle is its
//   baseline, the same while nothing happens.
// - Lessons of one line of 10 and 20 MB without a line end: ClickToLessonPainted as above, and
//   LongestUnansweredThroughALongLine, the longest the main window took to answer from the click through
//   the rest read and End pressed to the end of the line painted (its time is that longest wait; its
//   baseline is LongestUnansweredWhileIdle). EngineMemoryAfterALongLine: the web engine's memory (all its
//   processes, and its largest, the page's renderer) with a small lesson shown in a program started anew,
//   with the 20 MB line gone through to its end, and with the small lesson shown again 3 s later: what the
//   long line leaves behind.
// - BigFileHandedOver: a click on a plain lesson of 100 MB of lines of 1 MB, too large for the page, to the
//   big-file viewer's first page painted, in a program started anew, with the longest the main window took
//   to answer meanwhile and for a second after.
// Each wait is one run, given by the spread of the runs; the CPU column is the benchmark's own (it reads
// the screen while it waits). With ZENDREL_BENCH_SHOTS naming a folder, pictures of the screen at the
// places measured are kept there.
//
// Run it alone, in a test environment of its own (the program's single-instance lock lives in its
// runtime folder):
//   bash -c 'source scripts/test-env.sh; start_test_env; trap stop_test_env EXIT;
//   build/bench/reader_open_bench'

#include "bench/support/main_window_places.h"
#include "bench/support/page_cache.h"
#include "bench/support/program_run.h"
#include "bench/support/run_statistics.h"
#include "bench/support/sink_clock.h"
#include "platform/cp936.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QStringList>
#include <QThread>
#include <atomic>
#include <benchmark/benchmark.h>
#include <memory>
#include <thread>

namespace
{

using namespace desktop;
using namespace std::chrono_literals;

const QString lessonLine =
    QStringLiteral("Tom and his cat live in a small town. 汤姆和他的猫住在一个小镇上。");

// The lessons, in the book tree's order. A lesson of empty lines shows only its first line; one of long
// lines has lines of 256 KB, the lesson line over and over, and its baseline is the lesson of ordinary
// lines of the same size; a single line is the lesson line over and over without a line end, as a text
// saved from a web page may come; lines of 1 MB make a file too large for the page, which the big-file
// viewer takes.
enum class Lines { ordinary, empty, long256k, single, long1m };
struct Lesson {
    const char* name;
    qint64 bytes;
    Lines lines;
};
const Lesson lessons[] = {{"1-small.txt", 0, Lines::ordinary},
                          {"2-words4.txt", 4'000'000, Lines::ordinary},
                          {"3-empty4.txt", 4'000'000, Lines::empty},
                          {"4-big5.txt", 5'000'000, Lines::ordinary},
                          {"5-big50.txt", 50'000'000, Lines::ordinary},
                          {"6-long5.txt", 5'000'000, Lines::long256k},
                          {"7-words64.txt", 64'000'000, Lines::ordinary},
                          {"8-long64.txt", 64'000'000, Lines::long256k},
                          {"90-one10.txt", 10'000'000, Lines::single},
                          {"91-one20.txt", 20'000'000, Lines::single},
                          {"92-big100.txt", 100'000'000, Lines::long1m}};
enum LessonIndex { small, words4, empty4, big5, big50, long5, words64, long64, one10, one20, big100 };

QByteArray lessonBytes(const Lesson& lesson)
{
    const QByteArray words = *platform::encodeCp936(lessonLine);
    if (lesson.lines == Lines::single)
        return words.repeated(lesson.bytes / words.size() + 1).first(lesson.bytes);
    const QByteArray line =
        lesson.lines == Lines::long256k ? words.repeated(256 * 1024 / words.size()) + "\r\n"
        : lesson.lines == Lines::long1m ? words.repeated(1024 * 1024 / words.size()) + "\r\n"
        : lesson.lines == Lines::empty  ? QByteArray("\r\n")
                                        : words + "\r\n";
    QByteArray bytes = words + "\r\n";
    bytes.reserve(lesson.bytes + line.size());
    while (bytes.size() < lesson.bytes)
        bytes += line;
    return bytes;
}

bool fillsThePage(int lesson)
{
    return lesson != small && lesson != empty4;
}

// The program with its library, started when first needed and kept for the warm runs.
class Desk
{
  public:
    Desk() : m_folder(library()) {}

    bool ready(benchmark::State& state)
    {
        if (!m_desktop.connected())
            state.SkipWithError("needs the test display: run it under scripts/test-env.sh");
        else if (!m_folder.ok())
            state.SkipWithError("the program folder could not be copied");
        else if (!m_sinkStarted && !(m_sinkStarted = m_sink.start()))
            state.SkipWithError("needs the test sound server: run it under scripts/test-env.sh");
        else if (!m_program.running() && !startProgram())
            state.SkipWithError("the program did not start");
        return !state.error_occurred();
    }

    /// A program started anew, its tree shown.
    bool startProgram()
    {
        m_program.start(m_folder.path());
        if (!m_program.waitUntilSettled())
            return false;
        m_desktop.click(at(places::treeButton));
        QThread::msleep(800);
        findTreeRows();
        m_shown = -1;
        return m_treeRows.size() == std::size(lessons);
    }

    QPoint at(QPoint inWindow) const { return m_program.area().topLeft() + inWindow; }
    QRect at(const QRect& inWindow) const { return inWindow.translated(m_program.area().topLeft()); }

    /// Clicks the lesson in the tree; the moment of the click and of its first screen painted.
    std::optional<std::pair<Moment, Moment>> open(int lesson)
    {
        const QRect page = at(places::page);
        const QRect top(page.left() + 10, page.top() + 4, 300, 36);
        const QRect bottom(page.left() + 10, page.bottom() - 90, 300, 80);
        const bool full = fillsThePage(lesson);
        const Moment clicked = m_desktop.click(m_treeRows[size_t(lesson)]);
        while (Clock::now() - clicked < 60s) {
            const Moment read = Clock::now();
            const bool lower = showsText(m_desktop.grab(bottom));
            if (full ? lower : !lower && showsText(m_desktop.grab(top))) {
                m_shown = lesson;
                return std::pair{clicked, read};
            }
            idle();
        }
        return std::nullopt;
    }

    /// Clicks the lesson in the tree; the moment of the click.
    Moment clickTreeRow(int lesson) { return m_desktop.click(m_treeRows[size_t(lesson)]); }

    XDesktop& desktop() { return m_desktop; }
    SinkClock& sink() { return m_sink; }
    RunningProgram& program() { return m_program; }
    const ProgramFolder& folder() const { return m_folder; }
    int shown() const { return m_shown; }

  private:
    static std::vector<LibraryFile> library()
    {
        std::vector<LibraryFile> files;
        for (const Lesson& lesson : lessons)
            files.push_back({QString::fromLatin1(lesson.name), lessonBytes(lesson)});
        return files;
    }

    // The tree's rows as the screen shows them: its root, then the lessons.
    void findTreeRows()
    {
        const QRect column = at(places::treeColumn);
        const QImage image = m_desktop.grab(column);
        std::vector<std::pair<int, int>> rows;
        for (int y = 0; y < image.height(); ++y) {
            const bool text = pixelsOf(image.copy(0, y, image.width(), 1), isDark) >= 2;
            if (text && (rows.empty() || rows.back().second < y - 1))
                rows.push_back({y, y});
            else if (text)
                rows.back().second = y;
        }
        // A row of text is some pixels high; a thinner one is a line of the tree's drawing.
        std::erase_if(rows, [](const std::pair<int, int>& row) { return row.second - row.first < 5; });
        m_treeRows.clear();
        for (size_t row = 1; row < rows.size(); ++row)
            m_treeRows.push_back(column.topLeft() + QPoint(20, (rows[row].first + rows[row].second) / 2));
    }

    XDesktop m_desktop;
    SinkClock m_sink;
    bool m_sinkStarted = false;
    ProgramFolder m_folder;
    RunningProgram m_program{m_desktop};
    std::vector<QPoint> m_treeRows;
    int m_shown = -1;
};

// Asks the main window to answer, again and again, until stopped; keeps the longest wait.
class Pinger
{
  public:
    explicit Pinger(unsigned long window)
        : m_thread([this, window] {
              WindowPinger pinger;
              while (!m_stop) {
                  const auto answer = pinger.ping(window, 10s);
                  const double ms =
                      answer ? std::chrono::duration<double, std::milli>(*answer).count() : 10000;
                  m_longest = std::max(m_longest.load(), ms);
              }
          })
    {
    }
    ~Pinger()
    {
        m_stop = true;
        m_thread.join();
    }
    double longestMs() const { return m_longest; }

  private:
    std::atomic<bool> m_stop{false};
    std::atomic<double> m_longest{0};
    std::thread m_thread;
};

// The screen at a moment that shows what a benchmark measured, kept for a person to look at.
void keepShot(XDesktop& desktop, const QString& name)
{
    const QString folder = qEnvironmentVariable("ZENDREL_BENCH_SHOTS");
    if (!folder.isEmpty())
        desktop.grab(desktop.screen()).save(folder + u'/' + name + QStringLiteral(".png"));
}

std::unique_ptr<Desk> theDesk;

Desk& desk()
{
    if (!theDesk)
        theDesk = std::make_unique<Desk>();
    return *theDesk;
}

void ClickToLessonPainted(benchmark::State& state, int lesson, bool cold)
{
    Desk& d = desk();
    if (!d.ready(state))
        return;
    for (auto _ : state) {
        if (cold) {
            if (!d.startProgram()) {
                state.SkipWithError("the program did not start");
                return;
            }
            state.counters["left_cached"] =
                dropFromPageCache(d.folder().libraryPath(QString::fromLatin1(lessons[lesson].name)));
            d.program().resetPeakMemory();
        } else if (d.shown() == lesson || d.shown() < 0 || fillsThePage(d.shown()) == fillsThePage(lesson)) {
            // A lesson that looks otherwise first, so that the new one's paint can be told from it.
            d.open(fillsThePage(lesson) ? small : big5);
            QThread::msleep(500);
        }
        const Memory before = d.program().memory();
        std::optional<std::pair<Moment, Moment>> times;
        double longestUnanswered = 0;
        {
            Pinger pinger(d.program().mainWindow());
            times = d.open(lesson);
            if (times && cold)
                QThread::msleep(2000); // the rest of the lesson read and on the page
            longestUnanswered = pinger.longestMs();
        }
        if (!times) {
            state.SkipWithError("the lesson never showed");
            return;
        }
        state.SetIterationTime(msBetween(times->first, times->second) / 1000);
        state.counters["longest_unanswered_ms"] = longestUnanswered;
        if (cold) {
            keepShot(d.desktop(), QStringLiteral("open-%1").arg(QString::fromLatin1(lessons[lesson].name)));
            const Memory after = d.program().memory();
            const double fileMB = double(lessons[lesson].bytes) / (1024 * 1024);
            state.counters["program_peak_MB"] = after.programPeak;
            state.counters["program_growth_MB"] = after.programPeak - before.programNow;
            state.counters["program_growth_per_file_byte"] =
                fileMB > 0 ? (after.programPeak - before.programNow) / fileMB : 0;
            state.counters["engine_peak_MB"] = after.enginePeak;
            state.counters["engine_growth_MB"] = after.enginePeak - before.engineNow;
        }
    }
}

// Where the words of the page's lines lie, read from the screen: each line's band and the columns where
// it has ink.
struct ScreenLine {
    int top = 0;
    int bottom = 0;
    std::vector<int> inked;
};

std::vector<ScreenLine> linesOnScreen(const QImage& page)
{
    std::vector<ScreenLine> lines;
    for (int y = 0; y < page.height(); ++y) {
        const bool text = pixelsOf(page.copy(0, y, page.width(), 1), isDark) >= 2;
        if (text && (lines.empty() || lines.back().bottom < y - 1))
            lines.push_back({y, y, {}});
        else if (text)
            lines.back().bottom = y;
    }
    // Whole lines of text only: a tall band is a line, a short one a piece cut by the edge.
    std::erase_if(lines, [&](const ScreenLine& line) {
        return line.bottom - line.top < 10 || line.top < 2 || line.bottom > page.height() - 3;
    });
    for (ScreenLine& line : lines) {
        const QImage band = page.copy(0, line.top, page.width(), line.bottom - line.top + 1);
        for (int x = 0; x < band.width(); ++x)
            if (pixelsOf(band.copy(x, 0, 1, band.height()), isDark) > 0)
                line.inked.push_back(x);
    }
    return lines;
}

// A point on a random word of a random line in view: English in the first half of a line, Chinese in
// its last third.
std::optional<QPoint> randomWord(const QImage& page, bool chinese)
{
    static QRandomGenerator random(32);
    const std::vector<ScreenLine> lines = linesOnScreen(page);
    if (lines.empty())
        return std::nullopt;
    const ScreenLine& line = lines[random.bounded(int(lines.size()))];
    if (line.inked.size() < 20)
        return std::nullopt;
    const int first = line.inked.front();
    const int last = line.inked.back();
    std::vector<int> candidates;
    for (const int x : line.inked) {
        const double along = double(x - first) / double(last - first);
        if (chinese ? along > 0.66 : along < 0.5)
            candidates.push_back(x);
    }
    if (candidates.empty())
        return std::nullopt;
    // The page's word pick-up looks 5 pixels left of the pointer.
    return QPoint(candidates[random.bounded(int(candidates.size()))] + 5, (line.top + line.bottom) / 2);
}

// The page shows text and has not changed for half a second: the blocks around the view have come in.
void waitForStillPage(XDesktop& desktop, const QRect& page)
{
    QImage last = desktop.grab(page);
    for (int round = 0, still = 0; round < 200 && still < 5; ++round) {
        QThread::msleep(100);
        const QImage now = desktop.grab(page);
        still = differingPixels(now, last) == 0 && showsText(now, 200) ? still + 1 : 0;
        last = now;
    }
}

enum class Place { top, middle, end };

void bringToPlace(Desk& d, Place place)
{
    const QRect page = d.at(places::page);
    if (place == Place::middle) {
        // The thumb of a long lesson's scroll bar is at the top of its track, under its arrow.
        const QPoint thumb(d.at(QPoint(places::scrollBarX, 0)).x(), page.top() + 22);
        d.desktop().pressButton(thumb);
        for (int step = 1; step <= 10; ++step)
            d.desktop().movePointer(QPoint(thumb.x(), thumb.y() + (page.height() / 2 - 22) * step / 10));
        d.desktop().releaseButton(QPoint(thumb.x(), page.center().y()));
    } else if (place == Place::end) {
        d.desktop().click(QPoint(page.right() - 40, page.top() + 10)); // the page takes the keys
        d.desktop().key("End");
    }
    waitForStillPage(d.desktop(), page);
}

void PointToWordAnswered(benchmark::State& state, int lesson, Place place)
{
    Desk& d = desk();
    if (!d.ready(state))
        return;
    static bool chinese = false;
    d.open(lesson == small ? big5 : small);
    d.open(lesson);
    QThread::msleep(1500);
    bringToPlace(d, place);
    keepShot(d.desktop(), QStringLiteral("point-%1-%2").arg(lesson).arg(int(place)));
    const QRect page = d.at(places::page);
    const QRect answer = d.at(places::lookupAnswer);
    for (auto _ : state) {
        chinese = !chinese;
        const std::optional<QPoint> word = randomWord(d.desktop().grab(page), chinese);
        if (!word) {
            state.SkipWithError("no line of words on the screen");
            return;
        }
        d.sink().waitForSilence();
        const QImage before = d.desktop().grab(answer);
        const Moment moved = d.desktop().movePointer(page.topLeft() + *word);
        d.sink().listen();
        std::optional<Moment> shown;
        while (Clock::now() - moved < 5s && !(shown && d.sink().poll())) {
            const Moment read = Clock::now();
            if (!shown && differingPixels(d.desktop().grab(answer), before) > 30)
                shown = read;
            d.sink().poll();
            idle();
        }
        if (!shown) {
            state.SkipWithError("the lookup bar never answered");
            return;
        }
        state.SetIterationTime(msBetween(moved, *shown) / 1000);
        state.counters["heard_ms"] = d.sink().heard() ? msBetween(moved, *d.sink().heard()) : -1;
    }
}

// The find box, opened from the page's popup menu with the lookup box's text as its text.
struct FindBox {
    QRect area;
    QPoint findAllButton() const { return area.topLeft() + QPoint(1290 + 645, 1650 + 172) / 15; }
    QPoint textBox() const { return area.topLeft() + QPoint(1350 + 1500, 330 + 142) / 15; }
    QRect count() const { return QRect(area.topLeft() + QPoint(4140, 1080) / 15, QSize(110, 26)); }
};

std::optional<FindBox> openFindBox(Desk& d)
{
    // High enough on the page that the popup opens at the point, whole on the screen.
    const QRect page = d.at(places::page);
    const QPoint onPage(page.left() + 150, page.top() + 60);
    d.desktop().click(onPage, 3);
    QThread::msleep(800);
    // "全文查找 ", the popup's tenth item, 3600 twips down; the popup opens at the point.
    d.desktop().click(onPage + QPoint(100, (3600 + 172) / 15));
    QThread::msleep(800);
    for (const unsigned long window : d.desktop().windowsOf(d.program().pid(), QStringLiteral(".*"))) {
        const QRect area = d.desktop().geometry(window);
        if (area.width() == 5820 / 15 && area.height() == 2280 / 15)
            return FindBox{area};
    }
    return std::nullopt;
}

void FindAllCountShown(benchmark::State& state, int lesson, bool rightAfterOpening)
{
    Desk& d = desk();
    if (!d.ready(state))
        return;
    d.open(small);
    const std::optional<FindBox> box = openFindBox(d);
    if (!box) {
        state.SkipWithError("the find box never opened");
        return;
    }
    static int round = 0;
    const QRect page = d.at(places::page);
    for (auto _ : state) {
        // Words of different counts in turn, so that each count is a new picture.
        d.desktop().click(box->textBox());
        d.desktop().key("a", true);
        d.desktop().type(++round % 2 ? QStringLiteral("cat") : QStringLiteral("a"));
        d.open(lesson == small ? big5 : small);
        if (!d.open(lesson)) {
            state.SkipWithError("the lesson never showed");
            return;
        }
        if (!rightAfterOpening)
            QThread::msleep(3000);
        const QImage before = d.desktop().grab(box->count());
        std::optional<Moment> counted;
        std::optional<Moment> marked;
        double longestUnanswered = 0;
        const Moment clicked = [&] {
            Pinger pinger(d.program().mainWindow());
            const Moment sent = d.desktop().click(box->findAllButton());
            while (Clock::now() - sent < 60s && !(counted && marked)) {
                const Moment read = Clock::now();
                if (!counted && differingPixels(d.desktop().grab(box->count()), before) > 10)
                    counted = read;
                if (!marked && pixelsOf(d.desktop().grab(page), isRed) > 20)
                    marked = read;
                idle();
            }
            QThread::msleep(200);
            longestUnanswered = pinger.longestMs();
            return sent;
        }();
        keepShot(d.desktop(), QStringLiteral("find-all-%1-%2").arg(lesson).arg(rightAfterOpening));
        if (!counted || !marked) {
            state.SkipWithError("the count or the marks never showed");
            return;
        }
        state.SetIterationTime(msBetween(clicked, *counted) / 1000);
        state.counters["marks_painted_ms"] = msBetween(clicked, *marked);
        state.counters["longest_unanswered_ms"] = longestUnanswered;
    }
}

// A lesson of one long line opened, read whole and gone through to its end (End pressed): the longest the
// main window took to answer a window manager's ping over all of it.
void LongestUnansweredThroughALongLine(benchmark::State& state, int lesson)
{
    Desk& d = desk();
    if (!d.ready(state))
        return;
    const QRect page = d.at(places::page);
    for (auto _ : state) {
        d.open(small);
        QThread::msleep(500);
        double longestUnanswered = 0;
        {
            Pinger pinger(d.program().mainWindow());
            if (!d.open(lesson)) {
                state.SkipWithError("the lesson never showed");
                return;
            }
            QThread::msleep(2000);
            d.desktop().click(QPoint(page.right() - 40, page.top() + 10)); // the page takes the keys
            d.desktop().key("End");
            waitForStillPage(d.desktop(), page);
            longestUnanswered = pinger.longestMs();
        }
        keepShot(d.desktop(), QStringLiteral("end-of-%1").arg(QString::fromLatin1(lessons[lesson].name)));
        state.SetIterationTime(longestUnanswered / 1000);
    }
}

// The web engine's memory (all its processes) with a small lesson shown in a program started anew, then
// with a lesson of one long line shown and gone through to its end, then with the small lesson shown
// again: what the long line leaves behind. The time is the small lesson's click to its first screen, after
// the long line.
void EngineMemoryAfterALongLine(benchmark::State& state, int lesson)
{
    Desk& d = desk();
    if (!d.ready(state))
        return;
    const QRect page = d.at(places::page);
    for (auto _ : state) {
        if (!d.startProgram()) {
            state.SkipWithError("the program did not start");
            return;
        }
        d.open(small);
        QThread::msleep(2000);
        const Memory before = d.program().memory();
        d.program().resetPeakMemory();
        if (!d.open(lesson)) {
            state.SkipWithError("the lesson never showed");
            return;
        }
        QThread::msleep(2000);
        d.desktop().click(QPoint(page.right() - 40, page.top() + 10));
        d.desktop().key("End");
        waitForStillPage(d.desktop(), page);
        const Memory withLongLine = d.program().memory();
        const std::optional<std::pair<Moment, Moment>> times = d.open(small);
        if (!times) {
            state.SkipWithError("the small lesson never showed again");
            return;
        }
        QThread::msleep(3000);
        const Memory after = d.program().memory();
        state.SetIterationTime(msBetween(times->first, times->second) / 1000);
        state.counters["engine_before_MB"] = before.engineNow;
        state.counters["engine_with_long_line_MB"] = withLongLine.engineNow;
        state.counters["engine_peak_MB"] = withLongLine.enginePeak;
        state.counters["engine_after_MB"] = after.engineNow;
        state.counters["renderer_before_MB"] = before.largestEngineProcessNow;
        state.counters["renderer_with_long_line_MB"] = withLongLine.largestEngineProcessNow;
        state.counters["renderer_after_MB"] = after.largestEngineProcessNow;
        state.counters["program_with_long_line_MB"] = withLongLine.programNow;
        state.counters["program_after_MB"] = after.programNow;
    }
}

// A plain lesson too large for the page, of lines of 1 MB, clicked in the book tree: to the big-file
// viewer's first page painted, in a program started anew; longest_unanswered_ms is the longest the main
// window took to answer meanwhile and for a second after.
void BigFileHandedOver(benchmark::State& state, int lesson)
{
    Desk& d = desk();
    if (!d.ready(state))
        return;
    for (auto _ : state) {
        if (!d.startProgram()) {
            state.SkipWithError("the program did not start");
            return;
        }
        std::optional<Moment> painted;
        double longestUnanswered = 0;
        Moment clicked;
        {
            Pinger pinger(d.program().mainWindow());
            clicked = d.clickTreeRow(lesson);
            while (!painted && Clock::now() - clicked < 60s) {
                const Moment read = Clock::now();
                for (const unsigned long window :
                     d.desktop().windowsOf(d.program().pid(), QStringLiteral("快速打开大文件"))) {
                    // The left of the page, where only the lines' text is dark: the message that tells
                    // of the hand-over opens over the middle.
                    const QRect area = d.desktop().geometry(window);
                    const QRect text(area.left() + 20, area.top() + 100, 120, 150);
                    if (showsText(d.desktop().grab(text), 1000))
                        painted = read;
                }
                idle();
            }
            QThread::msleep(1000);
            longestUnanswered = pinger.longestMs();
        }
        keepShot(d.desktop(),
                 QStringLiteral("handed-over-%1").arg(QString::fromLatin1(lessons[lesson].name)));
        // The viewer and the message over the main window would be in the way of the benchmarks after.
        d.program().end();
        if (!painted) {
            state.SkipWithError("the big-file viewer never showed the lesson");
            return;
        }
        state.SetIterationTime(msBetween(clicked, *painted) / 1000);
        state.counters["longest_unanswered_ms"] = longestUnanswered;
    }
}

// The baseline of longest_unanswered_ms: the longest the main window takes to answer while nothing
// happens, on this machine as loaded now, over as long as a search takes.
void LongestUnansweredWhileIdle(benchmark::State& state)
{
    Desk& d = desk();
    if (!d.ready(state))
        return;
    for (auto _ : state) {
        Pinger pinger(d.program().mainWindow());
        QThread::msleep(1000);
        state.SetIterationTime(pinger.longestMs() / 1000);
    }
}

void registerAll()
{
    const char* const names[] = {"small",   "words4", "empty4", "big5",  "big50", "long5",
                                 "words64", "long64", "one10",  "one20", "big100"};
    for (int lesson = small; lesson <= long64; ++lesson) {
        const std::string name = names[lesson];
        bench_runs::timedWaits(
            benchmark::RegisterBenchmark(("ClickToLessonPainted/" + name + "/cold").c_str(),
                                         ClickToLessonPainted, lesson, true),
            7);
        bench_runs::timedWaits(
            benchmark::RegisterBenchmark(("ClickToLessonPainted/" + name + "/warm").c_str(),
                                         ClickToLessonPainted, lesson, false),
            10);
    }
    const std::pair<Place, const char*> where[] = {
        {Place::top, "top"}, {Place::middle, "middle"}, {Place::end, "end"}};
    for (const auto& [place, name] : where)
        bench_runs::timedWaits(
            benchmark::RegisterBenchmark((std::string("PointToWordAnswered/big50/") + name).c_str(),
                                         PointToWordAnswered, int(big50), place),
            20);
    bench_runs::timedWaits(benchmark::RegisterBenchmark("PointToWordAnswered/small/top", PointToWordAnswered,
                                                        int(small), Place::top),
                           20);
    for (const int lesson : {int(one10), int(one20)}) {
        const std::string name = names[lesson];
        bench_runs::timedWaits(
            benchmark::RegisterBenchmark(("ClickToLessonPainted/" + name + "/cold").c_str(),
                                         ClickToLessonPainted, lesson, true),
            5);
        bench_runs::timedWaits(
            benchmark::RegisterBenchmark(("LongestUnansweredThroughALongLine/" + name).c_str(),
                                         LongestUnansweredThroughALongLine, lesson),
            5);
    }
    bench_runs::timedWaits(benchmark::RegisterBenchmark("EngineMemoryAfterALongLine/one20",
                                                        EngineMemoryAfterALongLine, int(one20)),
                           3);
    bench_runs::timedWaits(
        benchmark::RegisterBenchmark("BigFileHandedOver/big100", BigFileHandedOver, int(big100)), 3);
    bench_runs::timedWaits(
        benchmark::RegisterBenchmark("LongestUnansweredWhileIdle", LongestUnansweredWhileIdle), 5);
    bench_runs::timedWaits(benchmark::RegisterBenchmark("FindAllCountShown/one20/read_whole",
                                                        FindAllCountShown, int(one20), false),
                           3);
    for (const int lesson : {int(small), int(big5), int(big50)}) {
        const std::string name = names[lesson];
        bench_runs::timedWaits(
            benchmark::RegisterBenchmark(("FindAllCountShown/" + name + "/just_opened").c_str(),
                                         FindAllCountShown, lesson, true),
            5);
        bench_runs::timedWaits(
            benchmark::RegisterBenchmark(("FindAllCountShown/" + name + "/read_whole").c_str(),
                                         FindAllCountShown, lesson, false),
            5);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theDesk.reset();
    return 0;
}
