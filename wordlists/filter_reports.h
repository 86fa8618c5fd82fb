#pragma once
// The filter window's five reports over a text file: distinct words in order of first appearance, distinct
// words by length, word frequencies, distinct Chinese characters and character frequencies. Each report is
// one pass over the file with a hash of the items seen, so it costs time in proportion to the file's size.

#include "wordlists/char_tally.h"
#include "wordlists/cp936_stream.h"
#include "wordlists/word_tally.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace wordlists
{

enum class ReportKind {
    Words,              // "单词 "
    WordsByLength,      // " 单词(序) "
    WordFrequency,      // "单词频率 "
    Characters,         // "汉字 "
    CharacterFrequency, // "汉字频率 "
};

/// True for the two reports that write the right area and empty it when they start.
bool isCharacterReport(ReportKind kind);

/// What a finished report writes. Texts use CR LF line breaks; an area without text keeps what it shows.
struct ReportTexts {
    std::optional<QString> left;  // the left text area
    std::optional<QString> right; // the right text area
    QString counter;              // the distinct count's label
};

/// The report over tallies already taken (the pure end of scanFile).
ReportTexts wordReport(ReportKind kind, const WordTally& tally);
ReportTexts charReport(ReportKind kind, const CharTally& tally);

struct ScanHooks {
    /// Asked between pieces of the file; true ends the scan early, without a report.
    std::function<bool()> stopRequested;
    /// The number of distinct items found so far, each time it reaches a multiple of 10.
    std::function<void(qint64)> progress;
    /// The bytes of the file read so far, after every piece: a long stretch that brings no new item, such
    /// as a file without line ends, still shows the scan moving.
    std::function<void(qint64)> bytesRead;
    qint64 pieceBytes = Cp936Stream::kDefaultPieceBytes;
};

/// Reads the opened code page 936 text file and builds the report. nullopt when the file was not opened
/// or cannot be read, or when the stop flag was set.
std::optional<ReportTexts> scanFile(ReportKind kind, std::shared_ptr<const platform::RegularFile> file,
                                    const ScanHooks& hooks = {});
/// scanFile() over the file at path, opened as any outside file is.
std::optional<ReportTexts> scanFile(ReportKind kind, const QString& path, const ScanHooks& hooks = {});

} // namespace wordlists
