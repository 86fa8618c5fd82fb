// The study record on disk: the exact bytes of a short session, a save and resume, damaged records refused with
// nothing changed, and a save cut short between files.

#include "drill/drill_engine.h"
#include "drill/study_record.h"
#include "platform/cp936.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class FiveWords : public DrillCourse {
public:
    int lineCount() const override { return 5; }
    QString word(int k) const override { return QStringLiteral("word%1").arg(k); }
    Entry find(const QString& word) const override
    {
        return {QStringLiteral("n. 第一行]]第二行").replace(QStringLiteral("]]"), QStringLiteral("\r\n")),
                QStringLiteral("w3:d"), word.mid(4).toInt()};
    }
};

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool anyCourse(const QString& name)
{
    return name == QStringLiteral("高中英语");
}

class StudyRecord : public ::testing::Test {
protected:
    StudyRecord() : engine(course)
    {
        engine.startCourse();
        engine.answerKnown();
        engine.answerKnown();      // word1 known at first sight
        engine.answerUnfamiliar(); // word2 unfamiliar, shown with its explanation
    }
    QString file(const QString& name) const { return QDir(folder.path()).filePath(name); }
    DrillState saved()
    {
        DrillState state = engine.state();
        EXPECT_EQ(studyrecord::save(folder.path(), state, extras), QString());
        return state;
    }

    FiveWords course;
    DrillEngine engine;
    studyrecord::RecordExtras extras{true, QStringLiteral("高中英语")};
    QTemporaryDir folder;
};

TEST_F(StudyRecord, AShortSessionIsWrittenByteForByte)
{
    saved();
    const QString expected = QStringLiteral(
        "wCmd1V=False\r\nwCmd2V=True\r\nwCmd1C=  熟词\r\nwCmd2C=  下一个\r\nwCmd1T=熟词\r\nwCmd2T=下一个\r\n"
        "qkComD=\r\nCmdCXk=\r\nwChk2Val=1\r\nwText2=n. 第一行\r\n第二行\r\nKCCbo1=高中英语\r\nYBciku=4\r\nYBsan=2\r\n"
        "SG1=word4\r\nSG2=word2\r\nSG3=word3\r\nBScfu1=0\r\nBScfu2=1\r\nBScfu3=0\r\nZWshu=1\r\nQuXianshu=2\r\n"
        "shuCi2shu=1\r\nshenCi2shu=1\r\n\r\n");
    EXPECT_EQ(bytesOf(file(QStringLiteral("Error.txt"))), platform::encodeCp936(expected).value());
    EXPECT_EQ(bytesOf(file(QStringLiteral("EQuXian.txt"))), QByteArray("QuXian= \r\n-\r\n^\r\n"));
    EXPECT_EQ(bytesOf(file(QStringLiteral("Eshu.txt"))), QByteArray("shuCi2=\r\nword1\r\n"));
    EXPECT_EQ(bytesOf(file(QStringLiteral("Eshen.txt"))), QByteArray("shenCi2=\r\nword2\r\n"));
}

TEST_F(StudyRecord, EmptyListsHoldTheirHeaderOnly)
{
    DrillEngine fresh(course);
    fresh.startCourse();
    DrillState state = fresh.state();
    ASSERT_EQ(studyrecord::save(folder.path(), state, extras), QString());
    EXPECT_EQ(bytesOf(file(QStringLiteral("EQuXian.txt"))), QByteArray("QuXian= \r\n"));
    EXPECT_EQ(bytesOf(file(QStringLiteral("Eshu.txt"))), QByteArray("shuCi2=\r\n"));
}

TEST_F(StudyRecord, ResumeRestoresEverythingSavedWithTheWholeExplanation)
{
    const DrillState state = saved();
    const studyrecord::ResumeResult result = studyrecord::resume(folder.path(), DrillState(), anyCourse);
    ASSERT_TRUE(result.resumed) << result.error.toStdString();
    const DrillState& back = result.resumed->state;
    EXPECT_EQ(back.SG, state.SG);
    EXPECT_EQ(back.BScfu, state.BScfu);
    EXPECT_EQ(back.YBciku, 4);
    EXPECT_EQ(back.YBsan, 2);
    EXPECT_EQ(back.ZWshu, 1);
    EXPECT_EQ(back.QuXian, state.QuXian);
    EXPECT_EQ(back.shuCi2, state.shuCi2);
    EXPECT_EQ(back.shenCi2, state.shenCi2);
    EXPECT_EQ(back.buttons, state.buttons);
    EXPECT_EQ(back.explanation, state.explanation) << "all lines of the explanation come back";
    EXPECT_TRUE(result.resumed->extras.muted);
    EXPECT_EQ(result.resumed->extras.courseName, u"高中英语");
    EXPECT_FALSE(result.resumed->fromBackup);
}

TEST_F(StudyRecord, DamagedRecordsAreRefused)
{
    saved();
    struct Damage {
        const char* what;
        QString file;
        QString from, to;
    };
    const QString record = QStringLiteral("Error.txt");
    const Damage damages[] = {
        {"a number that is none", record, QStringLiteral("YBciku=4"), QStringLiteral("YBciku=4x")},
        {"a slot outside 1..3", record, QStringLiteral("YBsan=2"), QStringLiteral("YBsan=5")},
        {"a stage outside 0..4", record, QStringLiteral("BScfu2=1"), QStringLiteral("BScfu2=9")},
        {"a negative count", record, QStringLiteral("ZWshu=1"), QStringLiteral("ZWshu=-1")},
        {"a count the list does not hold", record, QStringLiteral("shuCi2shu=1"), QStringLiteral("shuCi2shu=3")},
        {"a missing key", record, QStringLiteral("SG3=word3\r\n"), QString()},
        {"a course path", record, QStringLiteral("KCCbo1=高中英语"), QStringLiteral("KCCbo1=../../etc/passwd")},
        {"a course not in the catalogue", record, QStringLiteral("KCCbo1=高中英语"), QStringLiteral("KCCbo1=别的")},
        {"a curve mark that is none", QStringLiteral("EQuXian.txt"), QStringLiteral("-\r\n"), QStringLiteral("x\r\n")},
        {"a list without its header", QStringLiteral("Eshu.txt"), QStringLiteral("shuCi2=\r\n"), QString()},
        // Refused by their line count, before any line is decoded.
        {"a record of millions of empty lines", record, QStringLiteral("SG3="), QString(2000000, u'\n') + QStringLiteral("SG3=")},
        {"a list of millions of empty lines", QStringLiteral("EQuXian.txt"), QStringLiteral("-\r\n"),
         QStringLiteral("-\r\n") + QString(2000000, u'\n')},
    };
    for (const Damage& damage : damages) {
        QTemporaryDir copy;
        for (const QString& name : {QStringLiteral("Error.txt"), QStringLiteral("EQuXian.txt"),
                                    QStringLiteral("Eshu.txt"), QStringLiteral("Eshen.txt")}) {
            QString text = platform::decodeCp936(bytesOf(file(name)));
            if (name == damage.file)
                text.replace(damage.from, damage.to);
            QFile out(QDir(copy.path()).filePath(name));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(platform::encodeCp936(text).value());
        }
        const studyrecord::ResumeResult result = studyrecord::resume(copy.path(), engine.state(), anyCourse);
        EXPECT_FALSE(result.resumed) << damage.what;
        EXPECT_FALSE(result.error.isEmpty()) << damage.what;
    }
}

TEST_F(StudyRecord, ASaveCutShortBetweenFilesLeavesThePreviousRecordWhole)
{
    const DrillState first = saved();
    engine.answerUnfamiliar(); // 下一个
    engine.answerKnown();
    engine.answerKnown();
    DrillState second = engine.state();
    QTemporaryDir secondFolder;
    ASSERT_EQ(studyrecord::save(secondFolder.path(), second, extras), QString());

    // What the disk holds when the program dies after the new lists were written and before the new record: the
    // previous record as backup, the new lists, the previous "Error.txt".
    DrillState again = engine.state();
    ASSERT_EQ(studyrecord::save(folder.path(), again, extras), QString());
    for (const QString& name : {QStringLiteral("Error.txt"), QStringLiteral("EQuXian.txt"),
                                QStringLiteral("Eshu.txt"), QStringLiteral("Eshen.txt")}) {
        QFile::remove(file(name));
        ASSERT_TRUE(QFile::copy(file(name + QStringLiteral(".bak")), file(name)));
    }
    for (const QString& name : {QStringLiteral("EQuXian.txt"), QStringLiteral("Eshu.txt")}) {
        QFile::remove(file(name));
        ASSERT_TRUE(QFile::copy(QDir(secondFolder.path()).filePath(name), file(name)));
    }

    const studyrecord::ResumeResult result = studyrecord::resume(folder.path(), DrillState(), anyCourse);
    ASSERT_TRUE(result.resumed) << result.error.toStdString();
    EXPECT_TRUE(result.resumed->fromBackup);
    EXPECT_EQ(result.resumed->state.QuXian, first.QuXian);
    EXPECT_EQ(result.resumed->state.SG, first.SG);
}

TEST_F(StudyRecord, PresenceOfTheFourFiles)
{
    EXPECT_EQ(studyrecord::presence(folder.path()), studyrecord::Presence::None);
    saved();
    EXPECT_EQ(studyrecord::presence(folder.path()), studyrecord::Presence::All);
    QFile::remove(file(QStringLiteral("Eshen.txt")));
    EXPECT_EQ(studyrecord::presence(folder.path()), studyrecord::Presence::Some);
}

TEST_F(StudyRecord, ACourseNameTheCodePageCannotHoldIsRefusedBeforeAnythingIsWritten)
{
    DrillState state = engine.state();
    extras.courseName = QStringLiteral("课程\U0001F600");
    EXPECT_FALSE(studyrecord::save(folder.path(), state, extras).isEmpty());
    EXPECT_EQ(studyrecord::presence(folder.path()), studyrecord::Presence::None);
}

} // namespace
