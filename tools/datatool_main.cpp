// zendrel-datatool: writes the data files of the program folder, in code page 936 with CR LF, from
// the readable sources kept in the repository. Run by the build (data/CMakeLists.txt); a source that
// cannot be written faithfully fails the build with messages naming its lines.

#include "ciphers/course_line_cipher.h"
#include "ciphers/hdict_store.h"
#include "platform/cp936.h"
#include "tools/character_table.h"
#include "tools/code_list_source.h"
#include "tools/course_text.h"
#include "tools/pinyin_table.h"
#include "tools/word_tables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <functional>
#include <map>

namespace
{

using tools::GeneratedLines;

// This is the exit status for every failure; success returns 0.
constexpr int kFailure = 1;

const char* const kUsage =
    "usage: zendrel-datatool codelist <out>\n"
    "       zendrel-datatool text <source.txt> <out>\n"
    "       zendrel-datatool crd <folder with 有字ASC码.txt> <source.txt> <out.crd>\n"
    "       zendrel-datatool dict|bank|sentences|pinyin <source.tsv> <out>\n"
    "       zendrel-datatool hdict <source.tsv> <out folder>\n"
    "       zendrel-datatool hdict-reserved   (prints the characters no Hdict entry may hold)\n";

void printError(const QString& message)
{
    std::fprintf(stderr, "zendrel-datatool: %s\n", qUtf8Printable(message));
}

// When there are errors, each is printed prefixed with the source and nothing is written.
// Otherwise the parent folder is created first, then the lines are written in code page 936.
int writeLines(const QString& source, const QString& out, const GeneratedLines& generated)
{
    if (!generated.errors.isEmpty()) {
        for (const QString& error : generated.errors)
            printError(source + QStringLiteral(": ") + error);
        return kFailure;
    }
    if (!QDir().mkpath(QFileInfo(out).absolutePath()) || !platform::writeCp936Lines(out, generated.lines)) {
        printError(QStringLiteral("cannot write %1").arg(out));
        return kFailure;
    }
    return 0;
}

// The text command only checks the lines against code page 936 and keeps them as they are. One bad
// line blocks the whole file.
GeneratedLines plainTextLines(const QStringList& lines)
{
    GeneratedLines result;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (const std::optional<QString> problem = tools::cp936Problem(lines[i]))
            result.addError(static_cast<int>(i + 1), *problem);
    if (result.errors.isEmpty())
        result.lines = lines;
    return result;
}

int convertText(const QString& source, const QString& out,
                const std::function<GeneratedLines(const QStringList&)>& build)
{
    QString error;
    // The source is read as UTF-8 lines, and a read failure prints the reader's message.
    const std::optional<QStringList> lines = tools::readUtf8Lines(source, &error);
    if (!lines) {
        printError(source + QStringLiteral(": ") + error);
        return kFailure;
    }
    return writeLines(source, out, build(*lines));
}

int convertTable(const QString& source, const QString& out,
                 GeneratedLines (*build)(const QList<tools::TableRow>&))
{
    QString error;
    const std::optional<QList<tools::TableRow>> rows = tools::readTable(source, &error);
    if (!rows) {
        printError(source + QStringLiteral(": ") + error);
        return kFailure;
    }
    return writeLines(source, out, build(*rows));
}

// The character dictionary: the eleven files "Hdict N.txt" in the out folder.
int convertCharacterTable(const QString& source, const QString& outFolder)
{
    QString error;
    const std::optional<QList<tools::TableRow>> rows = tools::readTable(source, &error);
    if (!rows) {
        printError(source + QStringLiteral(": ") + error);
        return kFailure;
    }
    const tools::CharacterFiles files = tools::characterFiles(*rows);
    if (!files.errors.isEmpty()) {
        for (const QString& message : files.errors)
            printError(source + QStringLiteral(": ") + message);
        return kFailure;
    }
    // The files are written in order from 1 to 11, including those with no lines. A failed write
    // stops the run, and files already written are left in place.
    for (int i = 0; i < tools::kCharacterFileCount; ++i) {
        GeneratedLines generated;
        generated.lines = files.files[i];
        const QString out = outFolder + QStringLiteral("/Hdict %1.txt").arg(i + 1);
        if (writeLines(source, out, generated) != 0)
            return kFailure;
    }
    return 0;
}

// The command is the first argument, and each command needs its exact argument count. A wrong
// count falls through to the usage text.
int run(const QStringList& args)
{
    const QString command = args.value(0);
    if (command == u"codelist" && args.size() == 2) {
        GeneratedLines generated;
        generated.lines.append(tools::gb2312CodeListLine());
        return writeLines(QStringLiteral("code list"), args[1], generated);
    }
    if (command == u"text" && args.size() == 3)
        return convertText(args[1], args[2], plainTextLines);
    if (command == u"crd" && args.size() == 4) {
        // The code list must be loaded before courseFileLines runs, because the course cipher uses
        // the loaded list.
        if (!ciphers::loadCodeList(args[1])) {
            printError(QStringLiteral("no code list in %1").arg(args[1]));
            return kFailure;
        }
        return convertText(args[2], args[3], tools::courseFileLines);
    }
    if (command == u"hdict" && args.size() == 3)
        return convertCharacterTable(args[1], args[2]);
    if (command == u"hdict-reserved" && args.size() == 1) {
        QString reserved;
        // This prints the stored character of each substitution, in table order.
        for (const ciphers::hdict_store::Substitution& substitution : ciphers::hdict_store::kSubstitutions)
            reserved += QChar(substitution.stored);
        std::fputs(qUtf8Printable(reserved + u'\n'), stdout);
        return 0;
    }
    // The table commands are looked up only after the fixed commands have failed to match.
    const std::map<QString, GeneratedLines (*)(const QList<tools::TableRow>&)> tables = {
        {QStringLiteral("dict"), tools::dictionaryLines},
        {QStringLiteral("bank"), tools::courseBankLines},
        {QStringLiteral("sentences"), tools::sentenceLines},
        {QStringLiteral("pinyin"), tools::pinyinLines},
    };
    const auto table = tables.find(command);
    if (table != tables.end() && args.size() == 3)
        return convertTable(args[1], args[2], table->second);
    std::fputs(kUsage, stderr);
    return kFailure;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // mid(1) drops the program name, so args[0] is the command.
    return run(app.arguments().mid(1));
}
