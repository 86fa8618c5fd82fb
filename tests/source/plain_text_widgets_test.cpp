// A label, a tooltip, a message box or a rich text box left to guess takes text that begins like markup
// for rich text: a dictionary entry holding "<img src=...>" then makes the window read that file, which
// can be a pipe that never answers or a device that never ends. Every such widget of the project must be
// told to show plain text; these tests find any that is not.

#include "build_paths.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

namespace
{

int lineOf(const QString& source, qsizetype at)
{
    return int(source.left(at).count(QLatin1Char('\n'))) + 1;
}

/// The text between the bracket at `open` and its partner, strings and nested brackets skipped.
QString bracketed(const QString& source, qsizetype open)
{
    int depth = 0;
    QChar quote;
    for (qsizetype i = open; i < source.size(); ++i) {
        const QChar c = source[i];
        if (!quote.isNull()) {
            if (c == u'\\')
                ++i;
            else if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')' && --depth == 0) {
            return source.mid(open + 1, i - open - 1);
        }
    }
    return source.mid(open + 1);
}

/// The arguments of a call, split at the commas outside brackets and strings.
QStringList arguments(const QString& text)
{
    QStringList found;
    QString current;
    int depth = 0;
    QChar quote;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!quote.isNull()) {
            current += c;
            if (c == u'\\' && i + 1 < text.size())
                current += text[++i];
            else if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'"' || c == u'\'')
            quote = c;
        else if (c == u'(' || c == u'{' || c == u'[')
            ++depth;
        else if (c == u')' || c == u'}' || c == u']')
            --depth;
        if (c == u',' && depth == 0) {
            found << current.trimmed();
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.trimmed().isEmpty())
        found << current.trimmed();
    return found;
}

/// A text the program itself wrote, which holds nothing from a file: a literal, an empty string, a
/// number, a constant, a text made plain, or a choice between such texts.
bool isProgramText(QString text)
{
    text = text.trimmed();
    static const QRegularExpression choice(QStringLiteral(R"(^[^?"]*\?(.*):([^:"]*|"[^"]*"[^:]*)$)"));
    if (const QRegularExpressionMatch m = choice.match(text); m.hasMatch())
        return isProgramText(m.captured(1)) && isProgramText(m.captured(2));
    static const QRegularExpression fixed(QStringLiteral(
        R"(^(QStringLiteral\("(?:[^"\\]|\\.)*"\)|u"(?:[^"\\]|\\.)*"(_qs|_s)?|"(?:[^"\\]|\\.)*"|QString\(\)|)"
        R"(QString::number\(.*\)|k[A-Z]\w*|(controls::)?plainToolTip\(.*\))$)"));
    return fixed.match(text).hasMatch();
}

/// Every widget of a source text that is left to take its text for markup, each with its line number.
QStringList guessingWidgets(const QString& source, const QSet<QString>& richTextBoxes)
{
    QStringList found;
    // A label made straight from the toolkit must be told to show plain text; plainLabel() is.
    static const QRegularExpression label(QStringLiteral(R"((?:(\w+)\s*(?:=|\()\s*)?new\s+QLabel\b)"));
    for (auto it = label.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.captured(1);
        if (name.isEmpty() ||
            !source.contains(QRegularExpression(QRegularExpression::escape(name) +
                                                R"(\s*->\s*setTextFormat\(\s*Qt::PlainText\s*\))")))
            found << QStringLiteral("%1: a label left to guess its text's format")
                         .arg(lineOf(source, m.capturedStart()));
    }
    // A tooltip guesses too: anything but the program's own text goes through plainToolTip(). The picture
    // button's logic has a tooltip flag of the same name, which is no widget's.
    static const QRegularExpression toolTip(
        QStringLiteral(R"((?<!\bvoid )(?<!logic\(\)\.)\bsetToolTip\s*\()"));
    for (auto it = toolTip.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString argument = bracketed(source, m.capturedEnd() - 1);
        if (!isProgramText(argument))
            found
                << QStringLiteral("%1: setToolTip(%2)").arg(lineOf(source, m.capturedStart())).arg(argument);
    }
    // The message box's ready-made calls guess at their text.
    static const QRegularExpression messageBox(
        QStringLiteral(R"(\bQMessageBox::(warning|information|critical|question|about)\s*\()"));
    for (auto it = messageBox.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QStringList args = arguments(bracketed(source, m.capturedEnd() - 1));
        if (args.size() < 3 || !isProgramText(args[2]))
            found << QStringLiteral("%1: QMessageBox::%2 with a text of its own")
                         .arg(lineOf(source, m.capturedStart()))
                         .arg(m.captured(1));
    }
    // A rich text box takes markup from these; plain text goes in with setPlainText().
    for (const QString& box : richTextBoxes) {
        const QRegularExpression markup(
            QRegularExpression::escape(box) +
            QStringLiteral(R"(\s*->\s*(setText|append|insertHtml|setHtml)\s*\()"));
        for (auto it = markup.globalMatch(source); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            found << QStringLiteral("%1: %2->%3()")
                         .arg(lineOf(source, m.capturedStart()))
                         .arg(box, m.captured(1));
        }
    }
    return found;
}

/// The names the sources give rich text boxes.
QSet<QString> richTextBoxNames(const QString& source)
{
    QSet<QString> names;
    static const QRegularExpression declared(QStringLiteral(R"(\bQText(?:Edit|Browser)\s*\*\s*(\w+))"));
    for (auto it = declared.globalMatch(source); it.hasNext();)
        names.insert(it.next().captured(1));
    return names;
}

TEST(PlainTextWidgets, TheCheckFindsEveryWidgetLeftToGuess)
{
    const struct {
        const char16_t* source;
        bool flagged;
    } cases[] = {
        {u"auto* label = new QLabel(parent);", true},
        {u"label_ = new QLabel(\"x\", this);\nlabel_->setTextFormat(Qt::RichText);", true},
        {u"f(new QLabel(this));", true},
        {u"label_ = new QLabel(this);\nlabel_->setTextFormat(Qt::PlainText);", false},
        {u", shown(new QLabel(this))\n{ shown->setTextFormat(Qt::PlainText); }", false},
        {u"auto* label = controls::plainLabel(this, text);", false},
        {u"box->setToolTip(explanation);", true},
        {u"box->setToolTip(entry.text() + QStringLiteral(\"!\"));", true},
        {u"box->setToolTip(QStringLiteral(\"朗读\"));", false},
        {u"box->setToolTip(controls::plainToolTip(explanation));", false},
        {u"box->setToolTip(shown ? QString() : kResultTooltip);", false},
        {u"box->setToolTip(shown ? QString() : explanation);", true},
        {u"box->setToolTip(QString::number(value));", false},
        {u"void setToolTip(bool value) { toolTip_ = value; }", false},
        {u"logic().setToolTip(value);", false},
        {u"QMessageBox::warning(this, QStringLiteral(\"t\"), text);", true},
        {u"QMessageBox::question(this, QStringLiteral(\"t\"), QStringLiteral(\"是否保存?\"), buttons);",
         false},
        {u"card->setText(entry);", true},
        {u"card->append(entry);", true},
        {u"card->setPlainText(entry);", false},
        {u"other->setText(entry);", false},
    };
    for (const auto& c : cases) {
        const QString source = QString::fromUtf16(c.source);
        EXPECT_EQ(!guessingWidgets(source, {u"card"_qs}).isEmpty(), c.flagged) << source.toStdString();
    }
    EXPECT_EQ(richTextBoxNames(u"QTextEdit* card = nullptr;\nQTextBrowser *help;"_qs),
              (QSet<QString>{u"card"_qs, u"help"_qs}));
}

TEST(PlainTextWidgets, EveryWidgetOfTheProjectShowsPlainText)
{
    const QString root = build_paths::sourceFolder();
    static const QRegularExpression skipped(QStringLiteral("^(build[^/]*|\\.[^/]*|tests|bench|fuzz)/"));
    // Where plain labels are made.
    static const QStringList maker{u"controls/plain_text.cpp"_qs};
    QMap<QString, QString> sources;
    QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = path.mid(root.size() + 1);
        if (skipped.match(relative).hasMatch() || maker.contains(relative))
            continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << relative.toStdString();
        sources.insert(relative, QString::fromUtf8(file.readAll()));
    }
    QSet<QString> boxes;
    for (const QString& source : std::as_const(sources))
        boxes += richTextBoxNames(source);
    QStringList offenders;
    for (auto source = sources.cbegin(); source != sources.cend(); ++source) {
        for (const QString& finding : guessingWidgets(source.value(), boxes))
            offenders << source.key() + u':' + finding;
    }
    EXPECT_GT(sources.size(), 100) << "the sources were found";
    EXPECT_FALSE(boxes.isEmpty()) << "the rich text boxes were found";
    EXPECT_TRUE(offenders.isEmpty())
        << "show data as plain text (controls::plainLabel, controls::plainToolTip, "
           "setPlainText, a message box told Qt::PlainText):\n"
        << offenders.join(QLatin1Char('\n')).toStdString();
}

} // namespace
