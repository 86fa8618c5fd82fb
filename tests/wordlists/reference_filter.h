#pragma once
// The filter window's five scans transcribed step by step from their first form: one growing "seen list"
// string searched and rewritten for every word or character, length buckets joined with "@@@" markers,
// and a frequency table read back from the marked list. Quadratic; the tests hold the real scans to it.

#include "wordlists/filter_reports.h"

#include <QStringList>

namespace reference
{

/// The report over the lines of a file, as the original scan wrote it.
wordlists::ReportTexts scanLines(wordlists::ReportKind kind, const QStringList& lines);

} // namespace reference
