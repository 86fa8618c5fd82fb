#pragma once
// PhoneticCode: course banks store phonetic transcriptions in an ASCII storage form; the screen and the
// combined dictionary use the font form, the codes the phonetic font draws as symbols. The conversions are
// fixed ordered replacements; the order makes each act as a map of single characters.

#include <QString>
#include <QStringView>

namespace wordlists
{

/// Storage form to font form ("5'." gives "T57").
QString phoneticToFont(QStringView storage);
/// Font form to storage form ("T57" gives "5'.").
QString phoneticToStorage(QStringView font);

/// The typing shortcuts of the phonetic query box: each key the text holds ("g", "8", "o", "3", "0", "2",
/// "6", checked in that order) has its first occurrence replaced by its symbol ("^", "A", "C", "V", "W",
/// "E", "T"). Only the key itself is replaced; the character after it stays. caret is moved to just after
/// the last replaced symbol, and left alone when nothing was replaced.
QString applyTypingShortcuts(QString text, int* caret = nullptr);

} // namespace wordlists
