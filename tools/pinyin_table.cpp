/*
 * Builds the stored pinyin lines from table rows. Each valid row becomes a run "/word.pinyin.",
 * appended to the line of its word's first character; only a one-character word opens a line. Each
 * finished line is coded as a whole and kept only if decoding gives it back unchanged; otherwise
 * the line's own character is reported.
 */
#include "tools/pinyin_table.h"

#include "ciphers/pinyin_line_decoder.h"

#include <QHash>

namespace tools
{

namespace
{

// A line being built: the source line of the row that opened it, for messages, and its plain runs
// so far.
struct PinyinLine {
    int sourceLine;
    QString plain;
};

bool holdsStructure(const QString& field)
{
    return field.contains(u'/') || field.contains(u'.');
}

} // namespace

QString encodePinyinLine(QStringView plain)
{
    const QString rotated = ciphers::rotatedCodedAlphabet(plain.size());
    QString coded = plain.toString();
    for (QChar& ch : coded) {
        // Characters outside the plain alphabet stay as they are; the rotation depends on the
        // line's whole length, so a line is coded only once complete.
        const std::size_t i = ciphers::plainAlphabet.find(ch.unicode());
        if (i != std::u16string_view::npos)
            ch = rotated[static_cast<qsizetype>(i)];
    }
    return coded;
}

GeneratedLines pinyinLines(const QList<TableRow>& rows)
{
    GeneratedLines result;
    QList<PinyinLine> lines;
    QHash<QChar, qsizetype> lineOfCharacter;
    for (const TableRow& row : rows) {
        if (row.fields.size() != 2 || row.fields[0].isEmpty() || row.fields[1].isEmpty() ||
            holdsStructure(row.fields[0]) || holdsStructure(row.fields[1])) {
            result.addError(row.sourceLine,
                            QStringLiteral("expected a word and its pinyin, neither holding \"/\" "
                                           "or \".\""));
            continue;
        }
        if (const std::optional<QString> problem = cp936Problem(row.fields.join(QString()))) {
            result.addError(row.sourceLine, *problem);
            continue;
        }
        const QString& word = row.fields[0];
        const QString run = u'/' + word + u'.' + row.fields[1] + u'.';
        // Grouping goes by first character: 字母 joins the line opened by 字, but 字母 arriving before
        // any 字 row is rejected.
        const auto found = lineOfCharacter.constFind(word.front());
        if (found != lineOfCharacter.cend()) {
            lines[*found].plain += run;
        } else if (word.size() == 1) {
            lineOfCharacter.insert(word.front(), lines.size());
            lines.append({row.sourceLine, run});
        } else {
            result.addError(row.sourceLine,
                            QStringLiteral("\"%1\" comes before the row of its first character").arg(word));
        }
    }
    for (const PinyinLine& line : lines) {
        const QString coded = encodePinyinLine(line.plain);
        // Pinyin holding a character of the coded alphabet (a digit, say) would not come back.
        if (ciphers::decodePinyinLine(coded) != line.plain)
            result.addError(line.sourceLine,
                            QStringLiteral("the line of \"%1\" would not decode back unchanged")
                                .arg(line.plain.mid(1, 1)));
        else
            result.lines.append(coded);
    }
    return result;
}

} // namespace tools
