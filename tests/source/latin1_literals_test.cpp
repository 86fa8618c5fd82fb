// Latin-1 string types hold one byte per character: Chinese text in them never equals the QString it is
// compared with, so a caption test written that way silently always fails. No source may put non-ASCII
// text into a Latin-1 literal; these tests find every such literal in the project.

#include "build_paths.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace
{

// A literal's text (quotes included) holds something beyond ASCII: the character itself, or an escape
// that makes a byte above 0x7F or a character beyond ASCII.
bool holdsNonAscii(const QString& literal)
{
    static const QRegularExpression highEscape(
        QStringLiteral(R"(\\(x0*[89a-fA-F][0-9a-fA-F]|x0*[0-9a-fA-F]{3,}|[2-3][0-7][0-7]|u|U|N\{))"));
    for (const QChar c : literal)
        if (c.unicode() > 0x7F)
            return true;
    return highEscape.match(literal).hasMatch();
}

/// The Latin-1 literals of a source text that hold non-ASCII text, each with its line number.
QStringList nonAsciiLatin1Literals(const QString& source)
{
    static const QString literal = QStringLiteral(R"((?:"(?:[^"\\\n]|\\.)*"|'(?:[^'\\\n]|\\.)*'))");
    static const QRegularExpression latin1(
        QStringLiteral(R"(\bQLatin1(?:String|StringView|Char)\s*[({]\s*((?:%1\s*)+)[)}])").arg(literal) +
        QStringLiteral(R"(|(%1)_L1\b)").arg(literal));
    QStringList found;
    for (auto match = latin1.globalMatch(source); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        const QString text = m.captured(1).isNull() ? m.captured(2) : m.captured(1);
        if (holdsNonAscii(text)) {
            const int line = int(source.left(m.capturedStart()).count(QLatin1Char('\n'))) + 1;
            found << QStringLiteral("%1: %2").arg(line).arg(m.captured(0));
        }
    }
    return found;
}

TEST(Latin1Literals, TheCheckFindsNonAsciiTextInEveryLatin1Form)
{
    // The Latin-1 names are split in two here, so that this file does not hold what it looks for.
    const struct {
        const char16_t* source;
        bool flagged;
    } cases[] = {
        {u"a == QLatin1"
         "String(\"不取词 \")",
         true},
        {u"QLatin1"
         "StringView(\"é\")",
         true},
        {u"QLatin1"
         "Char('中')",
         true},
        {u"QLatin1"
         "String{\"暂停\"}",
         true},
        {u"auto s = \"朗读\"_"
         "L1;",
         true},
        {u"QLatin1"
         "String(\"ab\"\n   \"中\")",
         true},
        {u"QLatin1"
         "String(\"\\xe4\\xb8\\xad\")",
         true},
        {u"QLatin1"
         "String(\"\\344\")",
         true},
        {u"QLatin1"
         "String(\"\\u4e2d\")",
         true},
        {u"QLatin1"
         "String(\"no\") + QStringLiteral(\"不取词 \")",
         false},
        {u"QLatin1"
         "Char('/') == u'中'",
         false},
        {u"QLatin1"
         "String(\"a\\\"b\\x41\\n\")",
         false},
        {u"\"<b>\"_"
         "L1",
         false},
        {u"u\"不\"_qs", false},
    };
    for (const auto& c : cases) {
        const QString source = QString::fromUtf16(c.source);
        EXPECT_EQ(!nonAsciiLatin1Literals(source).isEmpty(), c.flagged) << source.toStdString();
    }
    EXPECT_EQ(nonAsciiLatin1Literals(QString::fromUtf16(u"x;\n\ny = QLatin1"
                                                        "String(\"中\");")),
              QStringList{QString::fromUtf16(u"3: QLatin1"
                                             "String(\"中\")")});
}

TEST(Latin1Literals, NoSourceOfTheProjectPutsNonAsciiTextIntoALatin1Literal)
{
    const QString root = build_paths::sourceFolder();
    static const QRegularExpression skipped(QStringLiteral("^(build[^/]*|\\.[^/]*)/"));
    QStringList offenders;
    int files = 0;
    QDirIterator it(
        root,
        {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.hpp"), QStringLiteral("*.cc")},
        QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = path.mid(root.size() + 1);
        if (skipped.match(relative).hasMatch())
            continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << relative.toStdString();
        ++files;
        for (const QString& finding : nonAsciiLatin1Literals(QString::fromUtf8(file.readAll())))
            offenders << relative + QLatin1Char(':') + finding;
    }
    EXPECT_GT(files, 100) << "the sources were found";
    EXPECT_TRUE(offenders.isEmpty()) << "use QStringLiteral or u\"...\" for non-ASCII text:\n"
                                     << offenders.join(QLatin1Char('\n')).toStdString();
}

} // namespace
