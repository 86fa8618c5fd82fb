// The study record on disk: the exact bytes of a short session, a save and resume, damaged records refused
// with nothing changed, and a save cut short between files.

#include "drill/drill_engine.h"
#include "drill/study_record.h"
#include "platform/cp936.h"
#include "tests/platform/small_disk.h"
#include "without_file_rights.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace
{

// A five-line course in which word(k) is "word" followed by k, and find gives every word the same
// two-line explanation and "w3:d". Its number comes from the text after the first four characters,
// so find("word2") carries 2.
class FiveWords : public drill::DrillCourse
{
  public:
    int lineCount() const override { return 5; }
    QString word(int k) const override { return QStringLiteral("word%1").arg(k); }
    Entry find(const QString& word) const override
    {
        // Replacing "]]" yields the explanation "n. 第一行\r\n第二行", whose second line appears as a
        // line of its own in the expected Error.txt after wText2.
        return {QStringLiteral("n. 第一行]]第二行").replace(QStringLiteral("]]"), QStringLiteral("\r\n")),
                QStringLiteral("w3:d"), word.mid(4).toInt()};
    }
};

// Returns the whole file, or an empty array when it cannot be opened, so a file that is missing
// compares equal to an empty one.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The catalogue lookup that save and resume are given. Only 高中英语 is known, and it maps to 5, the
// same count as FiveWords::lineCount. Any other name gives nullopt, which is what the "course not
// in the catalogue" damage relies on.
std::optional<int> anyCourse(const QString& name)
{
    return name == QStringLiteral("高中英语") ? std::optional<int>(5) : std::nullopt;
}

class StudyRecord : public ::testing::Test
{
  protected:
    // course is declared before engine, so it is already constructed when the engine is built on
    // it.
    StudyRecord() : engine(course)
    {
        // This session gives the state that the tests save. The expected record shows it as
        // YBciku=4, YBsan=2, ZWshu=1, one known word and one unfamiliar word.
        engine.startCourse();
        engine.answerKnown();
        engine.answerKnown();      // word1 known at first sight
        engine.answerUnfamiliar(); // word2 unfamiliar, shown with its explanation
    }
    // Builds a path inside the temporary folder that every fixture save writes to.
    QString file(const QString& name) const { return QDir(folder.path()).filePath(name); }
    // The saved record copied into copy, with `from` replaced by `to` in the file called name.
    void copyChanged(const QTemporaryDir& copy, const QString& name, const QString& from,
                     const QString& to) const
    {
        // All four record files are decoded from CP936, edited as text and encoded again. Only the
        // file called name gets the replacement; the others are copied unchanged, so each damage
        // changes exactly one thing.
        for (const QString& each : {QStringLiteral("Error.txt"), QStringLiteral("EQuXian.txt"),
                                    QStringLiteral("Eshu.txt"), QStringLiteral("Eshen.txt")}) {
            QString text = platform::decodeCp936(bytesOf(file(each)));
            if (each == name)
                text.replace(from, to);
            QFile out(QDir(copy.path()).filePath(each));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            // value() assumes the edited text is still encodable in CP936. Each replacement text
            // in the tests is CP936-encodable, since it is either ASCII or text that already
            // appears in a saved record.
            out.write(platform::encodeCp936(text).value());
        }
    }
    // Saves the engine's current state into folder and returns it for later comparison. An empty
    // returned string is what every test treats as a successful save. EXPECT is used rather than
    // ASSERT, so a failed save is reported but the test carries on.
    drill::DrillState saved()
    {
        drill::DrillState state = engine.state();
        EXPECT_EQ(drill::save(folder.path(), state, extras, anyCourse), QString());
        return state;
    }

    FiveWords course;
    drill::DrillEngine engine;
    // extras are muted and set to course 高中英语; the resume test checks that both come back.
    drill::RecordExtras extras{true, QStringLiteral("高中英语")};
    // Removed with its contents when the fixture is destroyed, so each test starts from an empty
    // folder.
    QTemporaryDir folder;
};

TEST_F(StudyRecord, AShortSessionIsWrittenByteForByte)
{
    saved();
    // Every line is key=value ended by CR LF, and the record closes with an empty line. The counts
    // agree with the lists: QuXianshu=2 matches the two curve marks "-" and "^" in EQuXian.txt,
    // and shuCi2shu=1 and shenCi2shu=1 match the single word in each list file.
    const QString expected = QStringLiteral(
        "wCmd1V=False\r\nwCmd2V=True\r\nwCmd1C=  熟词\r\nwCmd2C=  下一个\r\nwCmd1T=熟词\r\nwCmd2T=下一个\r\n"
        "qkComD=\r\nCmdCXk=\r\nwChk2Val=1\r\nwText2=n. "
        "第一行\r\n第二行\r\nKCCbo1=高中英语\r\nYBciku=4\r\nYBsan=2\r\n"
        "SG1=word4\r\nSG2=word2\r\nSG3=word3\r\nBScfu1=0\r\nBScfu2=1\r\nBScfu3=0\r\nZWshu=1\r\nQuXianshu="
        "2\r\n"
        "shuCi2shu=1\r\nshenCi2shu=1\r\n\r\n");
    // Error.txt is the only file holding Chinese text, so it is compared with the CP936 encoding
    // of the expected text. The other three files are plain ASCII.
    EXPECT_EQ(bytesOf(file(QStringLiteral("Error.txt"))), platform::encodeCp936(expected).value());
    // The curve file's header "QuXian= " keeps its trailing space; each following line holds one
    // mark.
    EXPECT_EQ(bytesOf(file(QStringLiteral("EQuXian.txt"))), QByteArray("QuXian= \r\n-\r\n^\r\n"));
    EXPECT_EQ(bytesOf(file(QStringLiteral("Eshu.txt"))), QByteArray("shuCi2=\r\nword1\r\n"));
    EXPECT_EQ(bytesOf(file(QStringLiteral("Eshen.txt"))), QByteArray("shenCi2=\r\nword2\r\n"));
}

TEST_F(StudyRecord, EmptyListsHoldTheirHeaderOnly)
{
    // A fresh engine that has only started has nothing in its lists, so each list file should hold
    // just its header line.
    drill::DrillEngine fresh(course);
    fresh.startCourse();
    drill::DrillState state = fresh.state();
    ASSERT_EQ(drill::save(folder.path(), state, extras, anyCourse), QString());
    EXPECT_EQ(bytesOf(file(QStringLiteral("EQuXian.txt"))), QByteArray("QuXian= \r\n"));
    EXPECT_EQ(bytesOf(file(QStringLiteral("Eshu.txt"))), QByteArray("shuCi2=\r\n"));
}

TEST_F(StudyRecord, ResumeRestoresEverythingSavedWithTheWholeExplanation)
{
    const drill::DrillState state = saved();
    // Resuming into a default DrillState shows that every value compared below comes from the
    // files and not from the state passed in.
    const drill::ResumeResult result = drill::resume(folder.path(), drill::DrillState(), anyCourse);
    // resumed is optional; ASSERT stops the test before the dereference on the next line when it
    // is empty.
    ASSERT_TRUE(result.resumed) << result.error.toStdString();
    const drill::DrillState& back = result.resumed->state;
    EXPECT_EQ(back.slotWords, state.slotWords);
    EXPECT_EQ(back.slotStages, state.slotStages);
    // These three values match YBciku=4, YBsan=2 and ZWshu=1 in the byte-for-byte record.
    EXPECT_EQ(back.lastCourseNumber, 4);
    EXPECT_EQ(back.cardSlot, 2);
    EXPECT_EQ(back.masteredCount, 1);
    // Entry 0 of each list is no word: the file headers stay in the files.
    EXPECT_EQ(back.curve, QStringList(QString()) + state.curve.mid(1));
    EXPECT_EQ(back.knownWords, QStringList(QString()) + state.knownWords.mid(1));
    EXPECT_EQ(back.unfamiliarWords, QStringList(QString()) + state.unfamiliarWords.mid(1));
    EXPECT_EQ(back.buttons, state.buttons);
    // The saved explanation spans two lines, so this checks that resume gathers the line after
    // wText2 back into it.
    EXPECT_EQ(back.explanation, state.explanation) << "all lines of the explanation come back";
    EXPECT_TRUE(result.resumed->extras.muted);
    EXPECT_EQ(result.resumed->extras.courseName, u"高中英语");
    EXPECT_FALSE(result.resumed->fromBackup);
}

TEST_F(StudyRecord, DamagedRecordsAreRefused)
{
    // Each damage is applied to a copy in its own temporary folder, so the saved record in folder
    // stays whole for the next damage.
    saved();
    struct Damage {
        const char* what;
        QString file;
        QString from, to;
    };
    const QString record = QStringLiteral("Error.txt");
    // In each entry, `from` is replaced by `to` in the named file. An empty `to` deletes the text,
    // which is how "a missing key" drops the SG3 line and "a list without its header" drops
    // Eshu.txt's first line.
    const Damage damages[] = {
        {"a number that is none", record, QStringLiteral("YBciku=4"), QStringLiteral("YBciku=4x")},
        {"a slot outside 1..3", record, QStringLiteral("YBsan=2"), QStringLiteral("YBsan=5")},
        {"a stage outside 0..4", record, QStringLiteral("BScfu2=1"), QStringLiteral("BScfu2=9")},
        {"a negative count", record, QStringLiteral("ZWshu=1"), QStringLiteral("ZWshu=-1")},
        {"a count the list does not hold", record, QStringLiteral("shuCi2shu=1"),
         QStringLiteral("shuCi2shu=3")},
        {"a missing key", record, QStringLiteral("SG3=word3\r\n"), QString()},
        {"a course path", record, QStringLiteral("KCCbo1=高中英语"),
         QStringLiteral("KCCbo1=../../etc/passwd")},
        {"a course not in the catalogue", record, QStringLiteral("KCCbo1=高中英语"),
         QStringLiteral("KCCbo1=别的")},
        {"a curve mark that is none", QStringLiteral("EQuXian.txt"), QStringLiteral("-\r\n"),
         QStringLiteral("x\r\n")},
        {"a list without its header", QStringLiteral("Eshu.txt"), QStringLiteral("shuCi2=\r\n"), QString()},
        // The course has five words: the last word taken lies at most two past its end.
        {"the largest number as the last word taken", record, QStringLiteral("YBciku=4"),
         QStringLiteral("YBciku=2147483647")},
        {"a last word taken three past the course", record, QStringLiteral("YBciku=4"),
         QStringLiteral("YBciku=8")},
        {"no word taken", record, QStringLiteral("YBciku=4"), QStringLiteral("YBciku=0")},
        {"more words mastered than answered", record, QStringLiteral("ZWshu=1"), QStringLiteral("ZWshu=3")},
        // Refused by their line count, before any line is decoded.
        {"a record of millions of empty lines", record, QStringLiteral("SG3="),
         QString(2000000, u'\n') + QStringLiteral("SG3=")},
        {"a list of millions of empty lines", QStringLiteral("EQuXian.txt"), QStringLiteral("-\r\n"),
         QStringLiteral("-\r\n") + QString(2000000, u'\n')},
    };
    for (const Damage& damage : damages) {
        QTemporaryDir copy;
        copyChanged(copy, damage.file, damage.from, damage.to);
        // The engine's current state is passed in, and a refused resume must return no state and a
        // non-empty error.
        const drill::ResumeResult result = drill::resume(copy.path(), engine.state(), anyCourse);
        EXPECT_FALSE(result.resumed) << damage.what;
        EXPECT_FALSE(result.error.isEmpty()) << damage.what;
    }
}

// Bytes that are no character read as U+FFFD, which no save can write: a record holding them would resume
// and then fail every save after it.
TEST_F(StudyRecord, BytesThatAreNoCharacterAreRefused)
{
    // Bytes are edited directly rather than through copyChanged, because decoding and re-encoding
    // the text could not carry bytes that are no character.
    saved();
    const struct {
        const char* what;
        QString file;
        QByteArray from, to;
    } damages[] = {
        {"a slot's word cut in a character", QStringLiteral("Error.txt"), "SG3=word3", "SG3=word\xD6"},
        {"a caption with a bad trail byte", QStringLiteral("Error.txt"), "wCmd1T=", "wCmd1T=\x81 "},
        {"a known word cut in a character", QStringLiteral("Eshu.txt"), "word1", "word\x81"},
    };
    for (const auto& damage : damages) {
        QTemporaryDir copy;
        for (const QString& each : {QStringLiteral("Error.txt"), QStringLiteral("EQuXian.txt"),
                                    QStringLiteral("Eshu.txt"), QStringLiteral("Eshen.txt")}) {
            QByteArray bytes = bytesOf(file(each));
            if (each == damage.file)
                bytes.replace(damage.from, damage.to);
            QFile out(QDir(copy.path()).filePath(each));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        }
        const drill::ResumeResult result = drill::resume(copy.path(), engine.state(), anyCourse);
        EXPECT_FALSE(result.resumed) << damage.what;
        // The error has to name the damaged file, not merely report a failure.
        EXPECT_TRUE(result.error.contains(damage.file)) << damage.what << ": " << result.error.toStdString();
    }
}

// These are the accepted neighbours of refused damages: YBciku=7 is two past the five words while
// 8 is refused, 1 is the smallest accepted against 0, and ZWshu=2 is accepted against 3.
TEST_F(StudyRecord, NumbersAtTheEdgesOfTheCourseAreTaken)
{
    saved();
    const struct {
        QString from, to;
    } edges[] = {{QStringLiteral("YBciku=4"), QStringLiteral("YBciku=7")},
                 {QStringLiteral("YBciku=4"), QStringLiteral("YBciku=1")},
                 {QStringLiteral("ZWshu=1"), QStringLiteral("ZWshu=2")}};
    for (const auto& edge : edges) {
        QTemporaryDir copy;
        copyChanged(copy, QStringLiteral("Error.txt"), edge.from, edge.to);
        const drill::ResumeResult result = drill::resume(copy.path(), engine.state(), anyCourse);
        EXPECT_TRUE(result.resumed) << edge.to.toStdString() << ": " << result.error.toStdString();
    }
}

// Each case overwrites the same folder and then resumes from it. The check on courseName shows
// that an explanation line beginning "KCCbo1=" does not replace the record's course line.
TEST_F(StudyRecord, ExplanationsComeBackAsTheyWereSaved)
{
    const struct {
        const char* what;
        QString saved, resumed;
    } cases[] = {
        {"lines", QStringLiteral("n. 一\r\n二\r\n"), QStringLiteral("n. 一\r\n二\r\n")},
        {"a lone CR", QStringLiteral("a\rb"), QStringLiteral("a\rb")},
        {"a CR before a line end", QStringLiteral("a\r\r\nb\r"), QStringLiteral("a\r\r\nb\r")},
        {"a line that begins as the course line", QStringLiteral("x\r\nKCCbo1=别的\r\ny"),
         QStringLiteral("x\r\nKCCbo1=别的\r\ny")},
        // A lone LF is a line end in the file and comes back as the CR LF of the box.
        {"a lone LF", QStringLiteral("a\nb"), QStringLiteral("a\r\nb")},
    };
    for (const auto& c : cases) {
        drill::DrillState state = engine.state();
        state.explanation = c.saved;
        ASSERT_EQ(drill::save(folder.path(), state, extras, anyCourse), QString()) << c.what;
        const drill::ResumeResult result = drill::resume(folder.path(), drill::DrillState(), anyCourse);
        ASSERT_TRUE(result.resumed) << c.what << ": " << result.error.toStdString();
        EXPECT_EQ(result.resumed->state.explanation, c.resumed) << c.what;
        EXPECT_EQ(result.resumed->extras.courseName, extras.courseName) << c.what;
    }
}

TEST_F(StudyRecord, ASaveReplacesALinkedRecordFileNotWhatItLinksTo)
{
    // The symlink target lies in another folder, so a save that wrote through the link would
    // change a file outside the record.
    QTemporaryDir outside;
    const QString target = QDir(outside.path()).filePath(QStringLiteral("elsewhere.txt"));
    ASSERT_TRUE(platform::writeCp936Lines(target, {QStringLiteral("not the learner's")}));
    ASSERT_TRUE(QFile::link(target, file(QStringLiteral("Error.txt"))));
    saved();
    // The target keeps its only line, and Error.txt is now a regular file that resumes.
    EXPECT_EQ(bytesOf(target), QByteArray("not the learner's\r\n"));
    EXPECT_FALSE(QFileInfo(file(QStringLiteral("Error.txt"))).isSymLink());
    EXPECT_TRUE(drill::resume(folder.path(), drill::DrillState(), anyCourse).resumed);
}

TEST_F(StudyRecord, ASaveThatFailsAfterTheBackupPointsToIt)
{
    // first and second are saved one after another, so when third is saved the backups hold
    // second.
    const drill::DrillState first = saved();
    engine.answerUnfamiliar(); // 下一个
    engine.answerUnfamiliar(); // word3 unfamiliar
    const drill::DrillState second = saved();
    drill::DrillState third = engine.state();
    // Adding 2000 known words makes Eshu.txt too large for the write limit below.
    for (int i = 0; i < 2000; ++i)
        third.knownWords.append(QStringLiteral("word1"));
    QString told;
    {
        // The backup of the small record fits, the curve's file too; the known words' file does not.
        const WriteLimit limit(4096);
        told = drill::save(folder.path(), third, extras, anyCourse);
    }
    EXPECT_TRUE(told.contains(QStringLiteral("Eshu.txt"))) << told.toStdString();
    // The message names both the file that failed and the backup that holds the last whole record.
    EXPECT_TRUE(told.contains(QStringLiteral("备份文件 Error.txt.bak"))) << told.toStdString();
    const drill::ResumeResult result = drill::resume(folder.path(), drill::DrillState(), anyCourse);
    ASSERT_TRUE(result.resumed) << result.error.toStdString();
    EXPECT_TRUE(result.resumed->fromBackup);
    // recordLines compares everything written to Error.txt, and the curve is compared on its own.
    // The resumed state must equal second's, not third's.
    EXPECT_EQ(drill::recordLines(result.resumed->state, result.resumed->extras),
              drill::recordLines(second, extras));
    EXPECT_EQ(result.resumed->state.curve.mid(1), second.curve.mid(1));
    // The two curves differ, so the curve check above can tell the backup of second apart from
    // first.
    EXPECT_NE(second.curve, first.curve);

    // The repair makes the record's files the backup's again; the next resume reads them.
    ASSERT_EQ(drill::restoreFromBackup(folder.path()), QString());
    for (const QString& name : {QStringLiteral("Error.txt"), QStringLiteral("EQuXian.txt"),
                                QStringLiteral("Eshu.txt"), QStringLiteral("Eshen.txt")})
        EXPECT_EQ(bytesOf(file(name)), bytesOf(file(name + QStringLiteral(".bak")))) << name.toStdString();
    // After the repair no mark file is left, and the next resume reads the main files, not the
    // backup.
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("Error.txt.saving"))));
    EXPECT_FALSE(drill::resume(folder.path(), drill::DrillState(), anyCourse).resumed->fromBackup);
}

TEST_F(StudyRecord, ASaveCutShortBetweenFilesLeavesThePreviousRecordWhole)
{
    const drill::DrillState first = saved();
    engine.answerUnfamiliar(); // 下一个
    engine.answerKnown();
    engine.answerKnown();
    drill::DrillState second = engine.state();
    QTemporaryDir secondFolder;
    // second is saved to a separate folder only to obtain its list files, which are copied over
    // below.
    ASSERT_EQ(drill::save(secondFolder.path(), second, extras, anyCourse), QString());

    // What the disk holds when the program dies after the new lists were written and before the new record:
    // the previous record as backup, the new lists, the previous "Error.txt".
    drill::DrillState again = engine.state();
    // Saving again moves the record of first into the .bak files. Copying the .bak files back then
    // puts first into all four main files.
    ASSERT_EQ(drill::save(folder.path(), again, extras, anyCourse), QString());
    for (const QString& name : {QStringLiteral("Error.txt"), QStringLiteral("EQuXian.txt"),
                                QStringLiteral("Eshu.txt"), QStringLiteral("Eshen.txt")}) {
        QFile::remove(file(name));
        ASSERT_TRUE(QFile::copy(file(name + QStringLiteral(".bak")), file(name)));
    }
    // Only the curve file and the known-words file are replaced with second's, which mixes two
    // saves on disk.
    for (const QString& name : {QStringLiteral("EQuXian.txt"), QStringLiteral("Eshu.txt")}) {
        QFile::remove(file(name));
        ASSERT_TRUE(QFile::copy(QDir(secondFolder.path()).filePath(name), file(name)));
    }

    const drill::ResumeResult result = drill::resume(folder.path(), drill::DrillState(), anyCourse);
    ASSERT_TRUE(result.resumed) << result.error.toStdString();
    EXPECT_TRUE(result.resumed->fromBackup);
    // Resume has to fall back to the backup, so both the curve and the slots must be first's and
    // not the mixed files.
    EXPECT_EQ(result.resumed->state.curve.mid(1), first.curve.mid(1));
    EXPECT_EQ(result.resumed->state.slotWords, first.slotWords);
}

// What a first save cut short can leave (saves of older versions wrote no backup before the record), made
// from the files of a whole first save: the resume reads that record whole or says plainly that there is
// none, and the next save there is resumed either way.
TEST_F(StudyRecord, AFirstSaveCutShortIsResumedWholeOrSaidToBeNoRecord)
{
    // The record's files in the order the case labels treat as writing order: the curve file is
    // "the first list" and Error.txt comes last.
    const QStringList record{QStringLiteral("EQuXian.txt"), QStringLiteral("Eshu.txt"),
                             QStringLiteral("Eshen.txt"), QStringLiteral("Error.txt")};
    QStringList backup;
    for (const QString& name : record)
        backup << name + QStringLiteral(".bak");
    const drill::DrillState first = saved();
    // files are copied from the whole first save into an empty folder, and marked adds an empty
    // Error.txt.saving. whole says whether resume must return first's record or report
    // noWholeRecord.
    const struct {
        const char* what;
        QStringList files;
        bool marked;
        bool whole;
    } cases[] = {
        {"cut in the backup", backup.mid(0, 2), false, false},
        {"cut after the backup and the mark", backup, true, true},
        {"cut after the backup and the first list", backup + record.mid(0, 1), true, true},
        {"cut before the mark was removed", backup + record, true, true},
        {"an older save cut after its mark", {}, true, false},
        {"an older save cut after its first list", record.mid(0, 1), true, false},
        {"an older save cut before its mark was removed", record, true, false},
        {"a file of a record without backup lost", record.mid(1), false, false},
    };
    for (const auto& c : cases) {
        QTemporaryDir cut;
        for (const QString& name : c.files)
            ASSERT_TRUE(QFile::copy(file(name), QDir(cut.path()).filePath(name))) << c.what;
        if (c.marked) {
            QFile mark(QDir(cut.path()).filePath(QStringLiteral("Error.txt.saving")));
            ASSERT_TRUE(mark.open(QIODevice::WriteOnly)) << c.what;
        }
        const drill::ResumeResult result = drill::resume(cut.path(), drill::DrillState(), anyCourse);
        if (c.whole) {
            ASSERT_TRUE(result.resumed) << c.what << ": " << result.error.toStdString();
            EXPECT_EQ(drill::recordLines(result.resumed->state, result.resumed->extras),
                      drill::recordLines(first, extras))
                << c.what;
            EXPECT_EQ(result.resumed->state.curve.mid(1), first.curve.mid(1)) << c.what;
        } else {
            EXPECT_FALSE(result.resumed) << c.what;
            EXPECT_TRUE(result.noWholeRecord) << c.what << ": " << result.error.toStdString();
            EXPECT_TRUE(result.error.contains(QStringLiteral("没有更早保存的完整学习记录"))) << c.what;
        }

        // Answering again before every case makes each case's next state differ. The save into the
        // cut folder must then succeed and be read back from the main files whatever the folder
        // held.
        engine.answerKnown();
        drill::DrillState next = engine.state();
        ASSERT_EQ(drill::save(cut.path(), next, extras, anyCourse), QString()) << c.what;
        const drill::ResumeResult again = drill::resume(cut.path(), drill::DrillState(), anyCourse);
        ASSERT_TRUE(again.resumed) << c.what << ": " << again.error.toStdString();
        EXPECT_FALSE(again.resumed->fromBackup) << c.what;
        EXPECT_EQ(drill::recordLines(again.resumed->state, again.resumed->extras),
                  drill::recordLines(next, extras))
            << c.what;
    }
}

// The save has replaced the record's files but cannot remove its mark: the learner is told that the removal
// failed, and the next resume reads the whole record of the backup.
TEST_F(StudyRecord, AMarkThatCannotBeRemovedIsToldAsAFailedRemoval)
{
    const QString mark = QStringLiteral("Error.txt.saving");
    const struct {
        const char* what;
        std::function<void(const QString& folder)> standIn;
        bool asAnotherUser;
        QString told;
    } cases[] = {
        {"a folder at the mark's name", [&](const QString& in) { ASSERT_TRUE(QDir(in).mkdir(mark)); }, false,
         QStringLiteral(
             "学习记录没有保存：删除 Error.txt.saving 时已有同名的文件夹。\n上一次保存的学习记录完整地留"
             "在备份文件 Error.txt.bak 等中，按“连接上一次学习”会恢复它。")},
        // In a folder with the sticky bit only a file's owner may remove it, and the mark is root's.
        {"another user's mark in a shared folder",
         [&](const QString& in) {
             // Mode 01777 makes the folder writable by everyone with the sticky bit set, so the
             // second save can write there but cannot remove the mark that root creates next.
             ASSERT_EQ(::chmod(QFile::encodeName(in).constData(), 01777), 0);
             QFile made(QDir(in).filePath(mark));
             ASSERT_TRUE(made.open(QIODevice::WriteOnly));
         },
         true,
         QStringLiteral(
             "学习记录没有保存：删除 Error.txt.saving 时没有写入这个文件夹的权限。\n这次的学习记录已经"
             "完整地存在备份文件 Error.txt.bak 等中，按“连接上一次学习”会恢复它。")},
    };
    for (const auto& c : cases) {
        // Without root's rights no file of the test is another user's.
        if (c.asAnotherUser && ::geteuid() != 0)
            continue;
        QTemporaryDir in;
        if (!c.asAnotherUser) {
            drill::DrillState first = engine.state();
            ASSERT_EQ(drill::save(in.path(), first, extras, anyCourse), QString()) << c.what;
        }
        c.standIn(in.path());
        drill::DrillState state = engine.state();
        QString told;
        {
            // The optional is engaged only for the other-user case and ends with the block, so
            // only the save runs inside its lifetime.
            std::optional<WithoutFileRights> unprivileged;
            if (c.asAnotherUser)
                unprivileged.emplace();
            told = drill::save(in.path(), state, extras, anyCourse);
        }
        EXPECT_EQ(told, c.told) << c.what;
        // The mark outlives the save in both cases, and that mark is why the next resume reads the
        // backup.
        EXPECT_TRUE(QFileInfo::exists(QDir(in.path()).filePath(mark))) << c.what;
        const drill::ResumeResult result = drill::resume(in.path(), drill::DrillState(), anyCourse);
        ASSERT_TRUE(result.resumed) << c.what << ": " << result.error.toStdString();
        EXPECT_TRUE(result.resumed->fromBackup) << c.what;
    }
}

TEST_F(StudyRecord, PresenceOfTheFourFiles)
{
    // An empty folder counts as None, a whole save as All, and the loss of one of the four files
    // as Some.
    EXPECT_EQ(drill::presence(folder.path()), drill::Presence::None);
    saved();
    EXPECT_EQ(drill::presence(folder.path()), drill::Presence::All);
    QFile::remove(file(QStringLiteral("Eshen.txt")));
    EXPECT_EQ(drill::presence(folder.path()), drill::Presence::Some);
}

TEST_F(StudyRecord, ACourseNameTheCodePageCannotHoldIsRefusedBeforeAnythingIsWritten)
{
    drill::DrillState state = engine.state();
    // The emoji added to the course name has no CP936 form.
    extras.courseName = QStringLiteral("课程\U0001F600");
    EXPECT_FALSE(drill::save(folder.path(), state, extras, anyCourse).isEmpty());
    // The save refuses the name with an error, and presence stays None, so not even a backup or a
    // mark was written.
    EXPECT_EQ(drill::presence(folder.path()), drill::Presence::None);
}

} // namespace
