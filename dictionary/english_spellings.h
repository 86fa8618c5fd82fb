#pragma once
// The spellings an English word is looked up under: text set in print writes its apostrophes curly ("don’t"),
// a page writes a lesson's blanks as no-break spaces, and a possessive ("learner's") has no entry of its own.

#include <QString>

namespace dictionary
{

/// word with its curly apostrophes (’ ‘) written as the dictionary writes them: "don’t" -> "don't".
QString withPlainApostrophes(QString word);

/// text with its no-break spaces (U+00A0) as blanks: "give\u00A0up" taken from a page -> "give up". A learner
/// cannot tell the two apart.
QString withPlainBlanks(QString text);

/// The word a possessive belongs to: "learner's" -> "learner", "learners'" -> "learners"; "" for a word that
/// is no possessive. Looked up when the possessive itself has no entry.
QString possessiveOwner(const QString& word);

} // namespace dictionary
