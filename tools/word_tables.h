#pragma once
// The word files whose English headwords are stored under HeadwordCode: the combined dictionary
// "easydic2.txt", the course word banks "codText/<course>.txt" and the sentence file "SenTence.txt".
//
// Table columns (tab-separated):
//   dictionary and banks: headword, explanation (senses separated by "]]"), phonetic (optional;
//     written as it stands: font form for the dictionary, storage form for the banks)
//   sentences: word, sentences (HTML as it is to be shown, one line)

#include "tools/generated_lines.h"
#include "tools/source_files.h"

namespace tools
{

/// Lines "headword2]explanation3[phonetic" with the headword in the dictionary coding, its hyphens as the
/// dictionary stores them (ciphers::withStoredHyphens).
GeneratedLines dictionaryLines(const QList<TableRow>& rows);
/// The same with the headword in the course-bank coding.
GeneratedLines courseBankLines(const QList<TableRow>& rows);
/// Lines "<first key character>  <key><br><sentences>" with the word as its sentence key.
GeneratedLines sentenceLines(const QList<TableRow>& rows);

} // namespace tools
