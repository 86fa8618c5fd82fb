#include "ciphers/course_line_cipher.h"

#include "ciphers/letter_groups.h"
#include "ciphers/symbol_codes.h"
#include "platform/cp936.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>

#include <array>
#include <bitset>
#include <memory>
#include <mutex>

namespace ciphers
{

namespace
{

constexpr int kCodeOffset = 10;
constexpr QChar kTokenMark = u'?';

const QString kCodeListFileName = QStringLiteral("有字ASC码.txt");

// Tried in this order; a letter belongs to exactly one of them.
constexpr std::array<const LetterGroup*, 4> kKeyedGroups = {&digitGroup, &lowerVowelGroup, &upperVowelGroup,
                                                            &lowerConsonantGroup};

struct LineKey {
    bool codes = false; // a value below 1 codes nothing
    int shift = 0;      // the key's last digit
    bool even = true;
};

LineKey parseKey(QStringView key)
{
    LineKey parsed;
    qsizetype i = 0;
    while (i < key.size() && key[i] == u' ')
        ++i;
    bool negative = false;
    if (i < key.size() && (key[i] == u'-' || key[i] == u'+')) {
        negative = key[i] == u'-';
        ++i;
    }
    bool nonZero = false;
    int lastDigit = 0;
    for (; i < key.size() && key[i] >= u'0' && key[i] <= u'9'; ++i) {
        lastDigit = key[i].unicode() - u'0';
        nonZero = nonZero || lastDigit != 0;
    }
    parsed.codes = nonZero && !negative;
    parsed.even = lastDigit % 2 == 0;
    if (!key.isEmpty() && key.back() >= u'0' && key.back() <= u'9')
        parsed.shift = key.back().unicode() - u'0';
    return parsed;
}

// The list is kept as text because loads append to it; the set answers the containment test of
// ".code." without scanning the text for every symbol.
struct CodeList {
    QString text;
    QSet<int> codes;

    void rebuildCodes()
    {
        codes.clear();
        const QStringList pieces = text.split(u'.');
        // Only pieces with a dot on both sides can match ".code.".
        for (qsizetype i = 1; i + 1 < pieces.size(); ++i) {
            bool ok = false;
            const int code = pieces[i].toInt(&ok);
            if (ok && QString::number(code) == pieces[i])
                codes.insert(code);
        }
    }
};

CodeList& codeListState()
{
    static CodeList state;
    return state;
}

bool isPassThrough(QChar ch)
{
    for (const LetterGroup* group : kKeyedGroups)
        if (group->symbols.find(ch.unicode()) != std::u16string_view::npos)
            return true;
    return false;
}

void appendToken(QString& out, QChar middle)
{
    out += kTokenMark;
    out += middle;
    out += kTokenMark;
}

void appendEncoded(QString& out, QChar ch, const LineKey& key)
{
    if (!key.codes)
        return;
    const int shifted = symbolCode(ch) - kCodeOffset + key.shift;
    if (codeListState().codes.contains(shifted)) {
        if (const std::optional<QChar> shiftedChar = charOfSymbolCode(shifted)) {
            out += *shiftedChar;
            return;
        }
    }
    for (const LetterGroup* group : kKeyedGroups) {
        if (const std::optional<QChar> symbol = group->encode(ch, key.even)) {
            appendToken(out, *symbol);
            return;
        }
    }
    if (const std::optional<QChar> symbol = capitalGroup.encode(ch, key.even)) {
        appendToken(out, *symbol);
        return;
    }
    if (isPassThrough(ch)) {
        out += ch;
        return;
    }
    appendToken(out, ch);
}

// Empty when the key codes nothing; nullopt when the shifted code is no character.
std::optional<QString> decodeShifted(QChar ch, const LineKey& key)
{
    if (!key.codes)
        return QString();
    const std::optional<QChar> plain = charOfSymbolCode(symbolCode(ch) + kCodeOffset - key.shift);
    if (!plain)
        return std::nullopt;
    return QString(*plain);
}

QChar decodeTokenMiddle(QChar middle, const LineKey& key)
{
    for (const LetterGroup* group : kKeyedGroups)
        if (const std::optional<QChar> letter = group->decode(middle, key.even))
            return *letter;
    if (const std::optional<QChar> capital = capitalGroup.decode(middle, key.even))
        return *capital;
    return middle;
}

constexpr char16_t kNoCharacter = 0xFFFF; // a noncharacter: no line of code page 936 text holds it

// Deciphering answers every character with table look-ups built once, so a large course file costs little
// more than decoding its bytes: which characters pass through unchanged, the letter of a token's middle for
// each parity, and each character shifted back for each of the ten shifts (built on first use of that shift).
struct DecipherTables {
    std::bitset<0x10000> passThrough;
    std::array<char16_t, 0x10000> tokenLetterEven;
    std::array<char16_t, 0x10000> tokenLetterOdd;

    DecipherTables()
    {
        for (char32_t ch = 0; ch < 0x10000; ++ch) {
            const QChar qch(static_cast<char16_t>(ch));
            passThrough[ch] = isPassThrough(qch);
            tokenLetterEven[ch] = decodeTokenMiddle(qch, LineKey{true, 0, true}).unicode();
            tokenLetterOdd[ch] = decodeTokenMiddle(qch, LineKey{true, 0, false}).unicode();
        }
    }

    const std::array<char16_t, 0x10000>& shiftedBack(int shift) const
    {
        std::call_once(m_shiftBuilt[shift], [this, shift] {
            auto table = std::make_unique<std::array<char16_t, 0x10000>>();
            for (char32_t ch = 0; ch < 0x10000; ++ch) {
                const std::optional<QChar> plain =
                    charOfSymbolCode(symbolCode(QChar(static_cast<char16_t>(ch))) + kCodeOffset - shift);
                (*table)[ch] = plain ? plain->unicode() : kNoCharacter;
            }
            m_shifted[shift] = std::move(table);
        });
        return *m_shifted[shift];
    }

  private:
    mutable std::array<std::once_flag, 10> m_shiftBuilt;
    mutable std::array<std::unique_ptr<std::array<char16_t, 0x10000>>, 10> m_shifted;
};

const DecipherTables& decipherTables()
{
    static const DecipherTables instance;
    return instance;
}

} // namespace

bool loadCodeList(const QString& folder)
{
    // Only the first line is the list: the rest of the file is never read.
    const std::optional<QString> line =
        platform::readCp936FirstLine(QDir(folder).filePath(kCodeListFileName));
    if (!line)
        return false;
    CodeList& state = codeListState();
    state.text += *line;
    state.rebuildCodes();
    return true;
}

bool loadCodeList()
{
    return loadCodeList(QCoreApplication::applicationDirPath());
}

const QString& codeList()
{
    return codeListState().text;
}

void clearCodeList()
{
    codeListState() = CodeList();
}

QString encodeSymbol(QStringView symbol, QStringView key)
{
    QString out;
    if (!symbol.isEmpty())
        appendEncoded(out, symbol.front(), parseKey(key));
    return out;
}

std::optional<QString> decodeSymbol(QStringView symbol, QStringView key)
{
    if (symbol.isEmpty())
        return QString();
    return decodeShifted(symbol.front(), parseKey(key));
}

QString encryptLine(QStringView line, QStringView key)
{
    const LineKey parsed = parseKey(key);
    QString out;
    out.reserve(line.size() * 3);
    for (QChar ch : line)
        appendEncoded(out, ch, parsed);
    return out;
}

std::optional<QString> decryptLine(QStringView line, QStringView key)
{
    const LineKey parsed = parseKey(key);
    const DecipherTables& tables = decipherTables();
    const std::array<char16_t, 0x10000>& tokenLetter =
        parsed.even ? tables.tokenLetterEven : tables.tokenLetterOdd;
    const std::array<char16_t, 0x10000>* shiftedBack =
        parsed.codes ? &tables.shiftedBack(parsed.shift) : nullptr;

    QString out(line.size(), Qt::Uninitialized);
    char16_t* written = reinterpret_cast<char16_t*>(out.data());
    const char16_t* in = reinterpret_cast<const char16_t*>(line.data());
    const qsizetype size = line.size();
    qsizetype p = 0;
    while (p < size) {
        const char16_t c = in[p];
        if (c == kTokenMark) {
            // The look-ahead reads past the end as a blank, so a "?" near the end opens no token.
            if (p + 2 < size && in[p + 2] == kTokenMark) {
                *written++ = tokenLetter[in[p + 1]];
                p += 3;
                continue;
            }
        } else if (tables.passThrough[c]) {
            *written++ = c;
            ++p;
            continue;
        }
        if (shiftedBack) {
            const char16_t plain = (*shiftedBack)[c];
            if (plain == kNoCharacter)
                return std::nullopt;
            *written++ = plain;
        }
        ++p;
    }
    out.truncate(written - reinterpret_cast<char16_t*>(out.data()));
    return out;
}

} // namespace ciphers
