// Saves of the study record cut short by the system, in a saver program of their own: killed at random
// moments while it saves again and again, ended at a chosen byte twice in a row, and killed at each step of a
// first save. Whatever the moment, the record resumes to the last whole save or the one before, never refused
// and never mixed from two saves.

#include "record_steps.h"
#include "tests/platform/small_disk.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fcntl.h>
#include <iostream>
#include <memory>
#include <random>
#include <sys/stat.h>
#include <thread>

namespace
{

using recordsteps::AnswerRun;

// The saves go to a small file system in memory where the system allows one, so that hundreds of them take
// little time; the disk's own temporary folder otherwise.
class RecordFolder
{
  public:
    RecordFolder() : m_disk(64 * 1024 * 1024) {}
    QString path() const { return m_disk.isMounted() ? m_disk.path() : m_fallback.path(); }

  private:
    SmallDisk m_disk;
    QTemporaryDir m_fallback;
};

drill::ResumeResult resumeFrom(const QString& folder)
{
    return drill::resume(folder, drill::DrillState(), recordsteps::courseLines);
}

QString save(const QString& folder, drill::DrillState state)
{
    return drill::save(folder, state, recordsteps::extras(), recordsteps::courseLines);
}

// Starts the saver's loop of saves (mode "loop" or "firsts") from step first and kills it at a random moment
// of one save; returns the last step whose save was done, 0 when none was.
int killMidSave(const QString& mode, const QString& folder, int first, std::mt19937& random)
{
    QProcess saver;
    saver.start(QStringLiteral(STUDY_RECORD_SAVER), {mode, folder, QString::number(first)});
    // The kill lands at a random moment of one save, drawn over as long as the saver's saves take here and
    // now: a sanitized build or a loaded machine makes them many times slower, and kills timed for a quick
    // save would all land before the first one began.
    QByteArray output;
    const auto savesDone = [&] {
        const qsizetype started = output.indexOf("started\n");
        return started < 0 ? 0 : int(output.mid(started + 8).count('\n'));
    };
    QElapsedTimer sinceFirstSave;
    int firstSeen = 0;
    qint64 saveUs = 0;
    while (saveUs == 0 && saver.waitForReadyRead(30000)) {
        output += saver.readAllStandardOutput();
        const int done = savesDone();
        if (firstSeen == 0 && done > 0) {
            firstSeen = done;
            sinceFirstSave.start();
        } else if (firstSeen > 0 && done > firstSeen) {
            saveUs = std::max<qint64>(1, sinceFirstSave.nsecsElapsed() / 1000 / (done - firstSeen));
        }
    }
    EXPECT_GT(saveUs, 0) << output.toStdString();
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<qint64>(0, saveUs)(random)));
    saver.kill();
    EXPECT_TRUE(saver.waitForFinished(30000));
    output += saver.readAllStandardOutput();
    EXPECT_EQ(saver.exitStatus(), QProcess::CrashExit) << output.toStdString();

    // Each line after "started" is a save done; one more may have been under way.
    const QList<QByteArray> lines = output.mid(output.indexOf("started\n") + 8).split('\n');
    return lines.size() > 1 ? lines[lines.size() - 2].toInt() : 0;
}

TEST(StudyRecordKills, AKillAtAnyMomentLeavesTheLastSaveOrTheOneBefore)
{
    constexpr int kRounds = 300;
    // The kills go on for a while; on a slow build, where a save spends a smaller share of its time under the
    // unfinished mark, a while longer until kills have landed both under the mark and outside it.
    constexpr qint64 kTimeBudgetMs = 20000;
    constexpr qint64 kLongestMs = 90000;
    const RecordFolder folder;
    AnswerRun run;
    ASSERT_EQ(save(folder.path(), run.markedState()), QString());
    drill::DrillState resumedBefore = run.markedState();
    int first = 1;
    int rounds = 0, fromBackup = 0, fromRecord = 0;
    std::mt19937 random(20240601);
    QElapsedTimer clock;
    clock.start();
    const auto goOn = [&] {
        const bool bothSeen = fromBackup > 0 && fromRecord > 0;
        return rounds < kRounds && clock.elapsed() < (bothSeen ? kTimeBudgetMs : kLongestMs);
    };
    for (; goOn(); ++rounds) {
        const int lastDone = killMidSave(QStringLiteral("loop"), folder.path(), first, random);
        ASSERT_FALSE(::testing::Test::HasFailure());
        const drill::DrillState before =
            lastDone > 0 ? (run.advanceTo(lastDone), run.markedState()) : resumedBefore;
        const int underWay = lastDone > 0 ? lastDone + 1 : first;
        run.advanceTo(underWay);
        const drill::DrillState after = run.markedState();

        const drill::ResumeResult resumed = resumeFrom(folder.path());
        ASSERT_TRUE(resumed.resumed) << "round " << rounds << ": " << resumed.error.toStdString();
        const bool isBefore = recordsteps::sameRecord(*resumed.resumed, before);
        ASSERT_TRUE(isBefore || recordsteps::sameRecord(*resumed.resumed, after))
            << "round " << rounds << " resumed a record of neither step "
            << (lastDone > 0 ? lastDone : first - 1) << " nor " << underWay;
        resumedBefore = isBefore ? before : after;
        first = underWay + 1;
        ++(resumed.resumed->fromBackup ? fromBackup : fromRecord);
        // Every other round repairs the record's files as the drill window does; the rest leave them to the
        // next save, which then starts over an unfinished one.
        if (resumed.resumed->fromBackup && rounds % 2 == 0) {
            ASSERT_EQ(drill::restoreFromBackup(folder.path()), QString());
        }
    }
    std::cout << rounds << " kills: " << fromRecord << " resumed the record, " << fromBackup
              << " its backup, over " << first - 1 << " saves\n";

    // The kills left the temporaries of the files they cut short. Once those have stood for a while, the
    // next saves of the record (two: the first may start over an unfinished save, which writes neither the
    // backup nor the mark) take them all away: a killed writer holds none of them any more.
    const auto temporaries = [&] {
        return QDir(folder.path()).entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden);
    };
    const QStringList left = temporaries();
    std::cout << left.size() << " temporaries left by the kills\n";
    for (const QString& name : left) {
        const timespec longAgo[2] = {{::time(nullptr) - 600, 0}, {::time(nullptr) - 600, 0}};
        const QByteArray path = QFile::encodeName(QDir(folder.path()).filePath(name));
        ASSERT_EQ(::utimensat(AT_FDCWD, path.constData(), longAgo, 0), 0);
    }
    run.advanceTo(first);
    ASSERT_EQ(save(folder.path(), run.markedState()), QString());
    ASSERT_EQ(save(folder.path(), run.markedState()), QString());
    EXPECT_EQ(temporaries(), QStringList());
    // Part of each save runs under the unfinished mark, so enough kills surely land both there and outside.
    if (rounds >= 50) {
        EXPECT_GT(fromBackup, 0);
        EXPECT_GT(fromRecord, 0);
    }
}

// A first save, with no record before it, cut at any moment: the folder then holds nothing of it, or the
// record it was saving, whole, or no whole record, which a resume says plainly. Whatever it holds, the
// drill's next save there becomes the record that the resume after it reads.
TEST(StudyRecordKills, AKillDuringAFirstSaveLeavesItWholeOrNoRecordAtAll)
{
    constexpr int kRounds = 150;
    constexpr qint64 kTimeBudgetMs = 20000;
    const RecordFolder folder;
    AnswerRun run;
    int first = 1;
    int rounds = 0, nothing = 0, whole = 0, noWhole = 0;
    std::mt19937 random(20240602);
    QElapsedTimer clock;
    clock.start();
    for (; rounds < kRounds && clock.elapsed() < kTimeBudgetMs; ++rounds) {
        const int lastDone = killMidSave(QStringLiteral("firsts"), folder.path(), first, random);
        ASSERT_FALSE(::testing::Test::HasFailure());
        const int underWay = lastDone > 0 ? lastDone + 1 : first;
        if (lastDone > 0) {
            run.advanceTo(lastDone);
            const drill::ResumeResult done =
                resumeFrom(recordsteps::firstSaveFolder(folder.path(), lastDone));
            ASSERT_TRUE(done.resumed) << "round " << rounds << ": " << done.error.toStdString();
            EXPECT_FALSE(done.resumed->fromBackup) << "round " << rounds;
            EXPECT_TRUE(recordsteps::sameRecord(*done.resumed, run.markedState())) << "round " << rounds;
        }
        run.advanceTo(underWay);
        const QString cut = recordsteps::firstSaveFolder(folder.path(), underWay);
        // A cut after the backup was written leaves it whole, with or without files of the record.
        const drill::ResumeResult resumed = resumeFrom(cut);
        if (resumed.resumed) {
            ++whole;
            EXPECT_TRUE(recordsteps::sameRecord(*resumed.resumed, run.markedState()))
                << "round " << rounds << " resumed another record than the one of step " << underWay;
        } else if (drill::presence(cut) == drill::Presence::None) {
            ++nothing; // the drill's resume saves the first record instead
        } else {
            ++noWhole;
            EXPECT_TRUE(resumed.noWholeRecord) << "round " << rounds << ": " << resumed.error.toStdString();
            EXPECT_FALSE(resumed.error.isEmpty()) << "round " << rounds;
        }
        // The next save there, as the drill's resume makes when no whole record is left, is what comes back.
        AnswerRun next;
        next.advanceTo(underWay + 7);
        ASSERT_TRUE(QDir().mkpath(cut));
        ASSERT_EQ(save(cut, next.markedState()), QString()) << "round " << rounds;
        const drill::ResumeResult again = resumeFrom(cut);
        ASSERT_TRUE(again.resumed) << "round " << rounds << ": " << again.error.toStdString();
        EXPECT_TRUE(recordsteps::sameRecord(*again.resumed, next.markedState())) << "round " << rounds;
        if (::testing::Test::HasFailure())
            return;
        for (int step = first; step <= underWay; ++step)
            QDir(recordsteps::firstSaveFolder(folder.path(), step)).removeRecursively();
        first = underWay + 1;
    }
    std::cout << rounds << " kills during first saves: " << nothing << " left nothing, " << whole
              << " the whole record, " << noWhole << " no whole record\n";
}

// A first save cut just before each of its files is put in place: until the backup is whole nothing is kept;
// from then on, with or without the mark and files of the record, the resume reads the backup.
TEST(StudyRecordKills, AFirstSaveCutAtEachStepKeepsNothingOrItsWholeBackup)
{
    const struct {
        const char* cutBefore;
        bool backupWhole;
    } cases[] = {
        {"EQuXian.txt.bak", false}, {"Error.txt.bak", false}, {"Error.txt.saving", true},
        {"EQuXian.txt", true},      {"Error.txt", true},
    };
    QTemporaryDir seed;
    AnswerRun run;
    run.advanceTo(12);
    ASSERT_EQ(save(seed.path(), run.markedState()), QString());
    for (const auto& c : cases) {
        const QTemporaryDir folder;
        QProcess saver;
        saver.start(QStringLiteral(STUDY_RECORD_SAVER),
                    {QStringLiteral("before"), folder.path(), seed.path(), QString::fromLatin1(c.cutBefore)});
        ASSERT_TRUE(saver.waitForFinished(30000)) << c.cutBefore;
        ASSERT_EQ(saver.exitStatus(), QProcess::CrashExit)
            << c.cutBefore << ": the save ended " << saver.exitCode();
        const drill::ResumeResult resumed = resumeFrom(folder.path());
        ASSERT_EQ(bool(resumed.resumed), c.backupWhole) << c.cutBefore << ": " << resumed.error.toStdString();
        if (resumed.resumed) {
            EXPECT_TRUE(resumed.resumed->fromBackup) << c.cutBefore;
            EXPECT_TRUE(recordsteps::sameRecord(*resumed.resumed, run.markedState())) << c.cutBefore;
        } else {
            EXPECT_EQ(drill::presence(folder.path()), drill::Presence::None) << c.cutBefore;
        }
    }
}

// A record of many known words: saved over a record of few, the known words' file is the first that outgrows
// a small limit, after the curve's file was replaced.
drill::DrillState withManyKnownWords(drill::DrillState state)
{
    for (int i = 0; i < 3000; ++i)
        state.knownWords.append(QStringLiteral("word%1").arg(i % recordsteps::kCourseWords + 1));
    return state;
}

// Lists of the same lengths as those of state with other words, other slots, and an explanation long enough
// that "Error.txt", written last, is the one file that outgrows a small limit.
drill::DrillState withSameCountsAndALongExplanation(drill::DrillState state)
{
    for (qsizetype i = 1; i < state.knownWords.size(); ++i)
        state.knownWords[i] = QStringLiteral("other%1").arg(i);
    for (qsizetype i = 1; i < state.curve.size(); ++i)
        state.curve[i] = state.curve[i] == QStringLiteral("-") ? QStringLiteral("^") : QStringLiteral("-");
    std::swap(state.slotWords[1], state.slotWords[2]);
    state.explanation = QStringLiteral("很长的解释").repeated(4000);
    return state;
}

TEST(StudyRecordKills, TwoSavesCutShortInARowResumeTheLastWholeSave)
{
    constexpr qint64 kByteLimit = 16 * 1024;
    const struct {
        const char* what;
        drill::DrillState (*next)(drill::DrillState);
        bool repairBetween;
    } cases[] = {
        {"cut after the first list, repaired between", withManyKnownWords, true},
        {"cut after the first list, twice over", withManyKnownWords, false},
        {"cut before the record, same counts, repaired between", withSameCountsAndALongExplanation, true},
        {"cut before the record, same counts, twice over", withSameCountsAndALongExplanation, false},
    };
    for (const auto& c : cases) {
        const RecordFolder folder;
        QTemporaryDir seed;
        AnswerRun run;
        run.advanceTo(10);
        ASSERT_EQ(save(folder.path(), run.state()), QString()) << c.what;
        run.advanceTo(20);
        const drill::DrillState lastWhole = run.state();
        ASSERT_EQ(save(folder.path(), lastWhole), QString()) << c.what;
        ASSERT_EQ(save(seed.path(), c.next(lastWhole)), QString()) << c.what;

        for (int cut = 1; cut <= 2; ++cut) {
            QProcess saver;
            saver.start(QStringLiteral(STUDY_RECORD_SAVER),
                        {QStringLiteral("once"), folder.path(), seed.path(), QString::number(kByteLimit)});
            ASSERT_TRUE(saver.waitForFinished(30000)) << c.what;
            ASSERT_EQ(saver.exitStatus(), QProcess::CrashExit)
                << c.what << ", cut " << cut << ": the save ended " << saver.exitCode();
            const drill::ResumeResult resumed = resumeFrom(folder.path());
            ASSERT_TRUE(resumed.resumed) << c.what << ", cut " << cut << ": " << resumed.error.toStdString();
            EXPECT_TRUE(resumed.resumed->fromBackup) << c.what << ", cut " << cut;
            EXPECT_TRUE(recordsteps::sameRecord(*resumed.resumed, lastWhole)) << c.what << ", cut " << cut;
            if (c.repairBetween) {
                ASSERT_EQ(drill::restoreFromBackup(folder.path()), QString()) << c.what;
            }
        }

        // The next whole save is resumed, and the one before it is the backup.
        run.advanceTo(30);
        ASSERT_EQ(save(folder.path(), run.state()), QString()) << c.what;
        const drill::ResumeResult resumed = resumeFrom(folder.path());
        ASSERT_TRUE(resumed.resumed) << c.what;
        EXPECT_FALSE(resumed.resumed->fromBackup) << c.what;
        EXPECT_TRUE(recordsteps::sameRecord(*resumed.resumed, run.state())) << c.what;
    }
}

} // namespace
