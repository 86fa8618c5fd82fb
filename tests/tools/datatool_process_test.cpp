// The data tool as the build runs it: files in, files out, exit code and messages.

#include "ciphers/course_file.h"
#include "ciphers/course_line_cipher.h"
#include "platform/cp936.h"

#include "build_paths.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// What one run of the data tool leaves behind: its exit code and everything it wrote to standard
// error.
struct ToolRun {
    int exitCode;
    QString errors;
};

ToolRun runTool(const QStringList& args)
{
    QProcess tool;
    tool.start(build_paths::dataTool(), args);
    // A run that takes longer than 30 s fails the test, but its exit code and errors are still
    // returned.
    EXPECT_TRUE(tool.waitForFinished(30000));
    return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardError())};
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so a missing output fails the byte checks
    // instead of stopping the test.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class DataTool : public ::testing::Test
{
  protected:
    QTemporaryDir folder;
    QString path(const QString& name) const { return folder.filePath(name); }

    // Every case first writes the code list into its own temporary folder, where the crd command
    // looks for it; CourseFileWithoutCodeListFails shows that crd fails without it.
    void SetUp() override
    {
        ASSERT_EQ(runTool({"codelist", path(QStringLiteral("有字ASC码.txt"))}).exitCode, 0);
    }
};

TEST_F(DataTool, CourseFileReadsBackLineByLineAndEndsWithAnEmptyLine)
{
    const QString source = build_paths::fixtureFolder() + QStringLiteral("/lesson.txt");
    // The lessons subfolder does not exist yet, so the tool has to make it.
    const QString crd = path(QStringLiteral("lessons/lesson.crd"));
    const ToolRun run = runTool({"crd", folder.path(), source, crd});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();

    const QByteArray bytes = readBytes(crd);
    // A course file ends with an empty line, and every line end in it is CR LF.
    EXPECT_TRUE(bytes.endsWith("\r\n\r\n"));
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    const QStringList plain = QString::fromUtf8(readBytes(source)).split(QStringLiteral("\r\n"));
    const std::optional<QStringList> lines = platform::readCp936Lines(crd);
    ASSERT_TRUE(lines.has_value());
    ASSERT_EQ(lines->size(), plain.size()); // the plain text's final line end counts as the empty line
    // Line n is decrypted with the key of its number, counting from 1. The final empty line is not
    // checked.
    for (int n = 1; n < lines->size(); ++n)
        EXPECT_EQ(ciphers::decryptLine(lines->at(n - 1), ciphers::courseLineKey(n)), plain[n - 1]);
}

TEST_F(DataTool, SourceThatCannotBeWrittenFailsNamingTheLineAndWritesNothing)
{
    const QString source = path(QStringLiteral("bad.txt"));
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("fine\nsmile \xF0\x9F\x98\x80\n");
    file.close();
    for (const QStringList& args : {QStringList{"crd", folder.path(), source, path("bad.crd")},
                                    QStringList{"text", source, path("bad.htm")}}) {
        const ToolRun run = runTool(args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.errors.contains(u"line 2:")) << run.errors.toStdString();
        // A failed run leaves no partial output behind.
        EXPECT_FALSE(QFile::exists(args.last()));
    }
}

TEST_F(DataTool, TextIsWrittenInCodePage936WithCrLf)
{
    const QString source = path(QStringLiteral("page.htm"));
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<p>\xE4\xBD\xA0\xE5\xA5\xBD</p>\n\nend");
    file.close();
    // The out folder does not exist yet, so the tool has to make it.
    ASSERT_EQ(runTool({"text", source, path("out/page.htm")}).exitCode, 0);
    // The UTF-8 text is re-encoded to code page 936, each LF becomes CR LF, and the last line gets
    // a line end too.
    EXPECT_EQ(readBytes(path("out/page.htm")), QByteArray("<p>\xC4\xE3\xBA\xC3</p>\r\n\r\nend\r\n"));
}

TEST_F(DataTool, CourseFileWithoutCodeListFails)
{
    QTemporaryDir empty;
    // The empty folder holds no code list.
    const ToolRun run = runTool(
        {"crd", empty.path(), build_paths::fixtureFolder() + QStringLiteral("/lesson.txt"), path("x.crd")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains(u"no code list"));
}

TEST_F(DataTool, UnknownCommandShowsUsage)
{
    const ToolRun run = runTool({"bogus"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains(u"usage"));
}

} // namespace
