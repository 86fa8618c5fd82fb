/*
 * Builds numbered listings from a bank's entries and regroups a part-of-speech listing by headword
 * length. forEachPhoneticEntry hands over each entry with the position of its phonetic part. The
 * listers filter on the text before that position or on the headword length, split the entry
 * through ListedEntries, and number each line as result.count() + 1, so numbering starts at 1
 * after the empty lines[0]. Only part-of-speech lines put three spaces after the headword, and
 * sortByLength finds headwords by that gap, so it works on part-of-speech listings. The panel's
 * length and part-of-speech items and the status texts are built here too.
 */
#include "wordlists/word_listing.h"

#include "ciphers/word_bank_line.h"
#include "wordlists/course_bank.h"
#include "wordlists/entry_scan.h"

#include <vector>

namespace wordlists
{

namespace
{

const QString kCrLf = QStringLiteral("\r\n");
const QString kEveryEntryKey = QStringLiteral("*.");
const QString kHeadwordGap = QStringLiteral("   ");

/// "*." stands for every entry: every entry holds "2]".
QString scanKey(const QString& key)
{
    // Any key other than "*." is searched for as it is.
    return key == kEveryEntryKey ? ciphers::kHeadwordEnd : key;
}

// An entry as a listing shows it, written straight into one string: a listing of a whole dictionary makes
// tens of thousands of these. The parts are those split last: a line without "2]" shows the entry before
// it, as the window's split leaves its parts alone for such a line.
class ListedEntries
{
  public:
    /// Takes entry as the one split last, unless it lacks "2]" or "3[".
    void split(QStringView entry)
    {
        const std::optional<ciphers::WordBankParts> parts = ciphers::splitWordBankLine(entry);
        if (!parts)
            return;
        // Title headwords get their dot here, so "Mr" is listed, measured by sortByLength and
        // counted for longestHeadword as the 3-character "Mr.".
        m_headword = listedHeadword(parts->headword.toString());
        // Held as a view, not a copy, so the text it points into has to stay alive until line() is
        // called.
        m_explanation = parts->explanation;
    }
    /// The headword as listed.
    const QString& headword() const { return m_headword; }
    /// "<n>" and the listed headword, then what follows it, then the explanation on the next lines.
    QString line(int n, QStringView afterHeadword, bool withExplanation) const
    {
        QString line;
        // The 8 covers "<", ">" and up to six digits of n; for example, n = 12 with "cat" and the
        // three-space gap reserves 14 characters.
        line.reserve(8 + m_headword.size() + afterHeadword.size() +
                     (withExplanation ? 2 + m_explanation.size() : 0));
        line.append(u'<').append(QString::number(n)).append(u'>').append(m_headword);
        line.append(afterHeadword);
        if (withExplanation) {
            line.append(kCrLf);
            appendExplanation(m_explanation, line);
        }
        return line;
    }

  private:
    QString m_headword;
    QStringView m_explanation;
};

} // namespace

QString ResultLines::joined() const
{
    // Because lines[0] is empty, the text begins with CR LF, and a result with no lines joins to
    // an empty string.
    return lines.join(kCrLf);
}

QStringList partOfSpeechItems()
{
    return {
        QStringLiteral("*.(单词表全部)"), QStringLiteral("adj.(形容词)"),    QStringLiteral("adv .(副词)"),
        QStringLiteral("aux.(助动词)"),   QStringLiteral("art.(冠词)"),      QStringLiteral("conj.(连词)"),
        QStringLiteral("n.(名词)"),       QStringLiteral("pron .(代词)"),    QStringLiteral("prep.(介词)"),
        QStringLiteral("vt.(及物动词)"),  QStringLiteral("vi.(不及物动词)"), QStringLiteral("v.(动词)"),
        QStringLiteral("num.(数词)")};
}

QString partOfSpeechKey(const QString& item)
{
    // An item without "(" is returned whole; "pron .(代词)" gives "pron .", space included.
    const qsizetype bracket = item.indexOf(u'(');
    return bracket < 0 ? item : item.left(bracket);
}

QStringList lengthItems()
{
    QStringList items;
    for (int length = 1; length <= 36; ++length)
        items << QString::number(length) + QStringLiteral("(个字母)");
    return items;
}

int requestedLength(const QString& text)
{
    // Read as a decimal number up to the first character that cannot belong to it; the whole part counts.
    qsizetype i = 0;
    // Leading spaces and tabs are skipped before an optional sign.
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    long long whole = 0;
    bool digits = false;
    // Only ASCII digits count, because isDigit alone also accepts digits of other scripts.
    for (; i < text.size() && text[i].isDigit() && text[i].unicode() < 128; ++i) {
        digits = true;
        // Capped at 1000, so a long run of digits cannot overflow; any value above 100 is refused
        // below anyway.
        whole = std::min<long long>(whole * 10 + (text[i].unicode() - u'0'), 1000);
    }
    // For example, " 12abc" gives 12, "+5" gives 5 and "7.9" gives 7, while "-3", "0", "150" and
    // "abc" give 0.
    if (!digits || negative || whole < 1 || whole > 100)
        return 0;
    return int(whole);
}

QString listedHeadword(const QString& headword)
{
    static const QStringList titles{QStringLiteral("Ms"), QStringLiteral("Mr"), QStringLiteral("Mrs"),
                                    QStringLiteral("Dr")};
    return titles.contains(headword) ? headword + u'.' : headword;
}

ResultLines listByPartOfSpeech(const platform::HeldLines& entries, const QString& key, bool withExplanation,
                               int& longestHeadword)
{
    const QString wanted = scanKey(key);
    ResultLines result;
    ListedEntries listed;
    forEachPhoneticEntry(entries, [&](QStringView entry, qsizetype phoneticStart) {
        // Only the text before phoneticStart is searched for the key.
        if (!entry.left(phoneticStart).contains(wanted))
            return;
        listed.split(entry);
        // Lines are numbered from 1 in bank order, and the three-space gap after the headword is
        // what sortByLength looks for.
        result.lines << listed.line(result.count() + 1, kHeadwordGap, withExplanation);
        // Only ever raised, never lowered, so the caller's starting value counts too.
        longestHeadword = std::max(longestHeadword, int(listed.headword().size()));
    });
    return result;
}

ResultLines listByLength(const platform::HeldLines& entries, int length, const QString& key,
                         bool withExplanation)
{
    const QString wanted = key.isEmpty() ? QString() : scanKey(key);
    ResultLines result;
    ListedEntries listed;
    forEachPhoneticEntry(entries, [&](QStringView entry, qsizetype phoneticStart) {
        // The headword-end marker must sit exactly at index length, which makes the headword the
        // entry's first length characters.
        if (entry.indexOf(ciphers::kHeadwordEnd) != length)
            return;
        if (!wanted.isEmpty() && !entry.left(phoneticStart).contains(wanted))
            return;
        listed.split(entry);
        // These lines have no gap after the headword, so sortByLength skips them.
        result.lines << listed.line(result.count() + 1, {}, withExplanation);
    });
    return result;
}

QString sortByLength(const ResultLines& listing, int longestHeadword, bool withExplanation)
{
    if (longestHeadword <= 0)
        return {};
    // One bucket per length from 0 to longestHeadword; a longer headword grows the vector below.
    std::vector<QString> buckets(std::size_t(longestHeadword) + 1);
    // Starts at 1 to skip the empty lines[0]; the first "   " after the number marks where the
    // headword ends.
    for (qsizetype i = 1; i < listing.lines.size(); ++i) {
        const QString& line = listing.lines.at(i);
        const qsizetype wordStart = line.indexOf(u'>') + 1;
        const qsizetype gap = line.indexOf(kHeadwordGap);
        if (wordStart < 1 || gap < wordStart)
            continue; // no "   ": not a part-of-speech line
        const std::size_t length = std::size_t(gap - wordStart);
        if (length >= buckets.size())
            buckets.resize(length + 1);
        // With explanations, a group line keeps "<>" and everything after the number; without
        // them, only the headword.
        if (withExplanation)
            buckets[length]
                .append(QStringLiteral("<>"))
                .append(QStringView(line).mid(wordStart))
                .append(kCrLf);
        else
            buckets[length].append(QStringView(line).mid(wordStart, gap - wordStart)).append(kCrLf);
    }
    // Each bucket follows its own CR LF. With only "a" of length 1 and longestHeadword 2, the text
    // is CR LF, CR LF, "a", CR LF, CR LF, and dropping 4 characters leaves "a" CR LF CR LF.
    QString text;
    for (const QString& bucket : buckets)
        text += kCrLf + bucket;
    // Less the separator that follows the always-empty bucket 0.
    return text.mid(4);
}

QString partOfSpeechStatus(const QString& partOfSpeechText, int count)
{
    return QStringLiteral("词性为") + partOfSpeechText + QStringLiteral("的单词有 ") +
           QString::number(count) + QStringLiteral("个 ");
}

QString lengthStatus(const QString& lengthText, int count)
{
    return QStringLiteral("长度为") + lengthText + QStringLiteral(" 的单词有 ") + QString::number(count) +
           QStringLiteral("个 ");
}

QString partOfSpeechAndLengthStatus(const QString& partOfSpeechText, const QString& lengthText, int count)
{
    return QStringLiteral("满足：词性为") + partOfSpeechText + QStringLiteral("且长度为") + lengthText +
           QStringLiteral("的单词有 ") + QString::number(count) + QStringLiteral("个 ");
}

} // namespace wordlists
