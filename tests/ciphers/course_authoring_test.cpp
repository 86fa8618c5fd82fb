// The authoring tool: the section cut with its blank runs and head tags, the sentence numbering, course
// file names, and a lesson enciphered into a course file that the reader reads back; then the window
// itself over a working folder.

#include "ciphers/authoring_window.h"
#include "ciphers/course_authoring.h"
#include "ciphers/course_line_cipher.h"
#include "code_list_fixture.h"
#include "platform/cp936.h"
#include "platform/program_state.h"
#include "reader/page_lines.h"
#include "tests/reader/document_lines.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace ciphers;

namespace
{

/// Clicks a command over the working folder's files and waits until it is over.
void runToEnd(AuthoringWindow& window, QPushButton* command)
{
    // A failed ASSERT here returns from this helper only; the calling test goes on.
    command->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.batchRunning(); }, 30000));
}

// The cases show the cut keeps the start marker, drops the end marker and everything after it, and
// leaves the text unchanged when either marker is missing or the end comes first.
TEST(CourseAuthoring, SectionCut)
{
    struct Case {
        const char* name;
        QString text;
        QString expected;
    };
    const QString start = QStringLiteral("开始标志");
    const QString end = QStringLiteral("结束标志");
    const Case cases[] = {
        {"both markers", QStringLiteral("头开始标志正文结束标志尾"), QStringLiteral("开始标志正文")},
        {"no start marker", QStringLiteral("正文结束标志尾"), QStringLiteral("正文结束标志尾")},
        {"no end marker", QStringLiteral("开始标志正文"), QStringLiteral("开始标志正文")},
        {"end before start", QStringLiteral("结束标志中开始标志"), QStringLiteral("结束标志中开始标志")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cutSection(c.text, start, end), c.expected) << c.name;
    // With one marker for both start and end, the cut is empty.
    EXPECT_EQ(cutSection(QStringLiteral("a#b#c"), QStringLiteral("#"), QStringLiteral("#")), QString());

    struct Blanks {
        int run;
        int left;
    };
    // The cases fit blanks being removed fourteen at a time: 15 leaves 1, 20 leaves 6, 14 and 28
    // leave none, and a run of 13 stays whole.
    for (const Blanks& b : {Blanks{15, 1}, Blanks{14, 0}, Blanks{28, 0}, Blanks{20, 6}, Blanks{13, 13}})
        EXPECT_EQ(simplifyText(u'a' + QString(b.run, u' ') + u'b', {}, QStringLiteral("none")),
                  u'a' + QString(b.left, u' ') + u'b')
            << b.run;
    // The markers "x" and "y" do not occur, so only the head tags change, each getting a <p>
    // before it.
    EXPECT_EQ(simplifyText(QStringLiteral("【原文】甲【译文】乙【注释】丙【读解】丁"), QStringLiteral("x"),
                           QStringLiteral("y")),
              QStringLiteral("<p>【原文】甲<p>【译文】乙<p>【注释】丙<p>【读解】丁"));
}

TEST(CourseAuthoring, SentenceNumbering)
{
    const QStringList lines = {QStringLiteral("word,\"one\",\"two\""), QStringLiteral("no pair here"),
                               QStringLiteral("x,\"say \"hi\"\"")};
    // The quoted pieces after the first comma are joined with " /" behind a right-aligned number.
    // The inner quotes of "say "hi"" are dropped, and the line without quotes gets no number.
    EXPECT_EQ(numberSentenceLines(lines), (QStringList{QStringLiteral(" 1. one /two"),
                                                       QStringLiteral(" 2. say hi"), QString(), QString()}))
        << "one empty line for the dropped line and one more";
}

TEST(CourseAuthoring, CourseFileNames)
{
    // The name keeps everything before the first dot and gains ".crd"; a name with no dot simply
    // gets it appended.
    EXPECT_EQ(courseFileName(QStringLiteral("lesson.txt")), QStringLiteral("lesson.crd"));
    EXPECT_EQ(courseFileName(QStringLiteral("a.b.txt")), QStringLiteral("a.crd"));
    EXPECT_EQ(courseFileName(QStringLiteral("readme")), QStringLiteral("readme.crd"));
}

// The window's course files go into "new/ok" of a program folder of the test's own.
class CourseFileWriting : public WithShippedCodeList
{
  protected:
    // The code list is loaded first, then the program folder is pointed at a temporary one;
    // TearDown undoes these in reverse order.
    void SetUp() override
    {
        WithShippedCodeList::SetUp();
        platform::program::appFolder = programFolder.path();
    }
    void TearDown() override
    {
        platform::program::appFolder.clear();
        WithShippedCodeList::TearDown();
    }

    // The working folder that holds the lesson inputs.
    QTemporaryDir folder;
    QTemporaryDir programFolder;
};

TEST_F(CourseFileWriting, ThreeLinesBecomeThreeEncipheredLinesAndAnEmptyOneThatTheReaderReads)
{
    const QStringList lesson = {QStringLiteral("Lesson 1 第一课"), QStringLiteral("How are you? 你好吗？"),
                                QStringLiteral("I'm fine. 我很好。")};
    const QString input = folder.filePath(QStringLiteral("lesson.txt"));
    ASSERT_TRUE(platform::writeCp936Lines(input, lesson));
    const QString output = folder.filePath(QStringLiteral("lesson.crd"));
    const CourseFileResult result = writeCourseFile(input, output);
    EXPECT_TRUE(result.ok()) << result.message.toStdString();

    const std::optional<QStringList> written = platform::readCp936Lines(output);
    ASSERT_TRUE(written);
    // Three lines in give four lines out, the last of them empty.
    ASSERT_EQ(written->size(), 4);
    EXPECT_EQ(written->at(3), QString());
    EXPECT_NE(written->at(0), lesson[0]);
    // The result's enciphered text is exactly the first three written lines, each ending in CRLF.
    EXPECT_EQ(result.enciphered, written->mid(0, 3).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));

    const std::optional<QStringList> read = readerLinesOf(output);
    ASSERT_TRUE(read);
    // The reader gives back the plain lesson plus the trailing empty line.
    EXPECT_EQ(*read, lesson + QStringList{QString()});
    EXPECT_EQ(readCourseFile(output), read);
}

TEST_F(CourseFileWriting, FailuresAreReportedAndWriteNothing)
{
    const QString input = folder.filePath(QStringLiteral("lesson.txt"));
    ASSERT_TRUE(platform::writeCp936Lines(input, {QStringLiteral("abc")}));
    // A missing input is reported as a failure.
    EXPECT_FALSE(writeCourseFile(folder.filePath(QStringLiteral("missing.txt")),
                                 folder.filePath(QStringLiteral("a.crd")))
                     .ok());
    const CourseFileResult noFolder =
        writeCourseFile(input, folder.filePath(QStringLiteral("no/such/folder/a.crd")));
    EXPECT_TRUE(noFolder.message.contains(QStringLiteral("文件夹不存在"))) << noFolder.message.toStdString();
    // With the list cleared, writing fails with a message naming the code list file and creates
    // nothing.
    clearCodeList();
    const CourseFileResult noCodeList = writeCourseFile(input, folder.filePath(QStringLiteral("b.crd")));
    EXPECT_TRUE(noCodeList.message.contains(QStringLiteral("有字ASC码.txt")));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("b.crd"))));
}

// A file saved in another encoding (here two lines whose bytes are no code page 936 text) is refused with its
// name, its lines and the reason, by the enciphering and by the window's other commands, which write nothing.
TEST_F(CourseFileWriting, BytesOutsideTheCodePageAreReportedWithTheirFileAndLines)
{
    QDir(folder.path()).mkpath(QStringLiteral("new"));
    const QString input = folder.filePath(QStringLiteral("utf8.txt"));
    QFile file(input);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A lead byte before a digit starts no character of the code page, and the code page leaves 0xFF
    // undefined; 0x80 is the euro sign.
    file.write("fine \xff\r\nbad \x81"
               "1 here\r\nfine \x80\r\n\x80\x81"
               "9\r\n");
    file.close();

    const CourseFileResult result = writeCourseFile(input, folder.filePath(QStringLiteral("utf8.crd")));
    EXPECT_FALSE(result.ok());
    for (const QString& part :
         {QDir::toNativeSeparators(input), QStringLiteral("第 1、2、4 行"), QStringLiteral("代码页 936")})
        EXPECT_TRUE(result.message.contains(part))
            << result.message.toStdString() << " lacks " << part.toStdString();
    // The failure is reported as undecodable input, not as a write failure.
    EXPECT_FALSE(result.message.contains(QStringLiteral("无法写入")));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("utf8.crd"))));

    AuthoringWindow window;
    window.folderBox->setText(folder.path());
    window.changeFolderButton->click();
    // The simplify command refuses the same file with one problem and writes no output for it.
    runToEnd(window, window.simplifyButton);
    ASSERT_EQ(window.problems().size(), 1);
    EXPECT_TRUE(window.problems()[0].contains(QStringLiteral("第 1、2、4 行")))
        << window.problems()[0].toStdString();
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("new/utf8.txt"))));
}

// The window over a working folder with "new" and "dd" beside two lessons.
TEST_F(CourseFileWriting, WindowWorksThroughTheWorkingFolder)
{
    QDir(folder.path()).mkpath(QStringLiteral("new"));
    QDir(folder.path()).mkpath(QStringLiteral("dd"));
    ASSERT_TRUE(platform::writeCp936Lines(
        folder.filePath(QStringLiteral("a.txt")),
        {QStringLiteral("头开始标志【原文】甲"), QStringLiteral("w,\"x\",\"y\"结束标志尾")}));
    ASSERT_TRUE(
        platform::writeCp936Lines(folder.filePath(QStringLiteral("b.one.txt")), {QStringLiteral("第二课")}));

    AuthoringWindow window;
    window.folderBox->setText(folder.path());
    window.changeFolderButton->click();
    // Only the two .txt files are listed; the "new" and "dd" folders are not.
    ASSERT_EQ(window.fileList->count(), 2);

    runToEnd(window, window.simplifyButton);
    // The head before the start marker, the end marker and its tail are cut away, a <p> goes
    // before the head tag, and the line break stays.
    EXPECT_EQ(platform::readCp936Lines(folder.filePath(QStringLiteral("new/a.txt"))),
              (QStringList{QStringLiteral("开始标志<p>【原文】甲"), QStringLiteral("w,\"x\",\"y\"")}));
    runToEnd(window, window.numberSentencesButton);
    // The tail "结束标志尾" is still there, so numbering works from the folder's own a.txt rather than
    // new/a.txt. The first line, having no quotes, is dropped.
    EXPECT_EQ(platform::readCp936Lines(folder.filePath(QStringLiteral("dd/a.txt"))),
              (QStringList{QStringLiteral(" 1. x /y结束标志尾"), QString(), QString()}));

    // Course files go to new/ok of the program folder, and "b.one.txt" becomes "b.crd" by its
    // first dot.
    runToEnd(window, window.encipherFilesButton);
    EXPECT_TRUE(window.problems().isEmpty()) << window.problems().join(u'\n').toStdString();
    const QString okFolder = programFolder.filePath(QStringLiteral("new/ok"));
    EXPECT_EQ(readerLinesOf(okFolder + QStringLiteral("/b.crd")),
              (QStringList{QStringLiteral("第二课"), QString()}));
    // The deciphered first line is the original one, head included, so enciphering also reads the
    // unsimplified file.
    EXPECT_EQ(window.decipherFile(okFolder + QStringLiteral("/a.crd")).section(QStringLiteral("\r\n"), 0, 0),
              QStringLiteral("头开始标志【原文】甲"));

    window.plainTestBox->setPlainText(QStringLiteral("试一试 Try\nline two"));
    window.encipherTestButton->click();
    EXPECT_NE(window.cipherTestBox->toPlainText(), window.plainTestBox->toPlainText());
    // The plain box is cleared before deciphering, so the equal text can only come back from the
    // cipher box.
    window.plainTestBox->clear();
    window.decipherTestButton->click();
    EXPECT_EQ(window.plainTestBox->toPlainText(), QStringLiteral("试一试 Try\nline two"));
}

} // namespace
