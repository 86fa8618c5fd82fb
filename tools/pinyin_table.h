#pragma once
// The pinyin word file "高级词语拼音2.txt" from a readable table.
//
// Table columns (tab-separated): word, pinyin. Rows are grouped by the word's first character into
// one line per character, in the order the characters first appear; the first row of each group
// must be the character itself, since a line is found by its first run "/<character>.".

#include "tools/generated_lines.h"
#include "tools/source_files.h"

namespace tools
{

/// The stored form of a plain line: each character of the plain alphabet replaced by the coded
/// character at its first alphabet position, rotated for the line's length; everything else kept.
QString encodePinyinLine(QStringView plain);

/// Lines "/字.zì./字母.zìmǔ." ... in their stored form.
GeneratedLines pinyinLines(const QList<TableRow>& rows);

} // namespace tools
