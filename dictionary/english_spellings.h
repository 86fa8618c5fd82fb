#pragma once
// The spellings an English word is looked up under: text set in print writes its apostrophes curly ("don’t"), and
// a possessive ("learner's") has no entry of its own.

#include <QString>
#include <QStringList>

namespace lookup {

/// The spellings to look word up under, in turn, until one has an entry: the word with its curly apostrophes (’ ‘)
/// written as the dictionary writes them ("'"); then, for a possessive, the word it belongs to ("learner's" ->
/// "learner", "learners'" -> "learners").
QStringList englishLookupSpellings(const QString& word);

} // namespace lookup
