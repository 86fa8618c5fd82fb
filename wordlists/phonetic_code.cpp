/*
 * Converts phonetic text between storage and font forms with two fixed tables of whole-text
 * character replacements applied in order. It also applies the phonetic box's typing shortcuts,
 * which replace only the first occurrence of each key. replaceInOrder is the one loop both
 * conversions share.
 */
#include "wordlists/phonetic_code.h"

#include <array>
#include <utility>

namespace wordlists
{

namespace
{

using Replacement = std::pair<char16_t, char16_t>;

// Each step replaces every occurrence of one character in the whole text, in this order. The repeated
// step 7 changes nothing; it stays so the tables read as the conversions are defined.
constexpr std::array<Replacement, 14> kToFont{{{u'5', u'T'},
                                               {u'2', u'E'},
                                               {u'\'', u'5'},
                                               {u'9', u'A'},
                                               {u'3', u'Q'},
                                               {u'6', u'F'},
                                               {u'2', u'E'},
                                               {u'7', u'V'},
                                               {u'0', u'C'},
                                               {u'.', u'7'},
                                               {u'8', u'N'},
                                               {u'4', u'W'},
                                               {u'g', u'^'},
                                               {u'a', u'B'}}};
// The '5' step comes before 'T'→'5', and the '7' step before 'V'→'7', so a 5 or 7 made by a step
// is never replaced again: "T57" gives "T'7", then "5'7", then "5'.".
constexpr std::array<Replacement, 14> kToStorage{{{u'5', u'\''},
                                                  {u'T', u'5'},
                                                  {u'E', u'2'},
                                                  {u'A', u'9'},
                                                  {u'Q', u'3'},
                                                  {u'F', u'6'},
                                                  {u'E', u'2'},
                                                  {u'7', u'.'},
                                                  {u'V', u'7'},
                                                  {u'C', u'0'},
                                                  {u'N', u'8'},
                                                  {u'W', u'4'},
                                                  {u'^', u'g'},
                                                  {u'B', u'a'}}};

// No symbol here is also a key, so a symbol written by one shortcut is never found by a later one.
constexpr std::array<Replacement, 7> kShortcuts{
    {{u'g', u'^'}, {u'8', u'A'}, {u'o', u'C'}, {u'3', u'V'}, {u'0', u'W'}, {u'2', u'E'}, {u'6', u'T'}}};

template <std::size_t N> QString replaceInOrder(QStringView text, const std::array<Replacement, N>& steps)
{
    QString result = text.toString();
    // QString::replace with a QChar replaces every occurrence, so each step covers the whole text.
    for (const auto& [find, put] : steps)
        result.replace(QChar(find), QChar(put));
    return result;
}

} // namespace

QString phoneticToFont(QStringView storage)
{
    return replaceInOrder(storage, kToFont);
}

QString phoneticToStorage(QStringView font)
{
    return replaceInOrder(font, kToStorage);
}

QString applyTypingShortcuts(QString text, int* caret)
{
    for (const auto& [key, symbol] : kShortcuts) {
        const qsizetype at = text.indexOf(QChar(key));
        if (at < 0)
            continue;
        text[at] = QChar(symbol);
        // The caret follows the last table step that replaced something, not the rightmost one:
        // "0g" replaces 'g' first (caret 2), then '0' (caret 1).
        if (caret)
            *caret = int(at) + 1;
    }
    return text;
}

} // namespace wordlists
