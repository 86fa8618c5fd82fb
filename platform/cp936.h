#pragma once
// Text in Windows code page 936, the encoding of every data file the program ships and writes.
// 0x80 is the euro sign, A1A4 is U+00B7 and A1AA is U+2014, as on Windows.

#include "platform/cp936_table.h"
#include "platform/whole_file_save.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <algorithm>
#include <optional>

namespace platform
{

/// Decodes code page 936 bytes; a byte sequence that is no character becomes U+FFFD, except a lone 0xFF,
/// which the converter reads as U+F8F5 (and so writes back as it was).
QString decodeCp936(QByteArrayView bytes);

/// Whether decoded text holds bytes that are no character of code page 936: U+FFFD, or the U+F8F5 of a
/// lone 0xFF, a byte the code page leaves undefined.
bool holdsBytesOutsideCp936(QStringView text);

/// Encodes text in code page 936; nullopt when any character has no code page 936 form
/// (such text is never silently turned into "?").
std::optional<QByteArray> encodeCp936(QStringView text);

/// The largest line file read when the caller names no ceiling of its own.
inline constexpr qint64 kLineFileCeiling = qint64(256) * 1024 * 1024;

/// Splits code page 936 text into lines ending in CR LF or LF (a lone CR at a line's end is dropped;
/// a final line end adds no empty line).
QStringList decodeCp936Lines(QByteArrayView bytes);

/// How many bytes forEachCp936Line() decodes at a time.
inline constexpr qsizetype kLineDecodeBlock = 64 * 1024;

/// Calls `visit` (any callable taking a QStringView and returning bool) with each line of code page
/// 936 text as decodeCp936Lines() splits it, in order, and stops early when `visit` returns false. Each
/// line is decoded a block of `blockBytes` at a time into one reused buffer, so neither the whole text
/// nor a list of its lines is ever held. A line passed to `visit` is valid only during that call.
template <typename Visit>
void forEachCp936Line(QByteArrayView bytes, Visit&& visit, qsizetype blockBytes = kLineDecodeBlock);

/// Calls `visit` as forEachCp936Line() does, with each line of code page 936 text whose lines end at LF, at
/// CR LF or at a CR alone, as editors that end lines in CR only save them: the lines of a plain lesson or a
/// course word bank.
template <typename Visit>
void forEachCp936TextLine(QByteArrayView bytes, Visit&& visit, qsizetype blockBytes = kLineDecodeBlock);

/// The most lines readCp936Lines() lists when its caller names no ceiling of its own. A list holds every
/// line as a string of its own, 24 bytes even for an empty one, so a file of millions of empty lines
/// would cost many times its size; a reader of longer files holds them as HeldLines.
inline constexpr qsizetype kMostListedLines = qsizetype(1) << 20;

/// How many lines decodeCp936Lines() splits `bytes` into, counted without decoding.
qsizetype countCp936Lines(QByteArrayView bytes);

/// How many lines forEachCp936TextLine() splits `bytes` into, counted without decoding.
qsizetype countCp936TextLines(QByteArrayView bytes);

/// Reads a regular code page 936 text file as decodeCp936Lines() splits it. nullopt when the file
/// cannot be read, is no regular file (links followed), is longer than maxBytes or holds more than
/// maxLines lines (counted before any line is decoded).
std::optional<QStringList> readCp936Lines(const QString& path, qint64 maxBytes = kLineFileCeiling,
                                          qsizetype maxLines = kMostListedLines);

/// The first line of a regular code page 936 text file of any size, as readCp936Lines() gives it, read no
/// further than its line end; "" for an empty file; nullopt when the file cannot be read.
std::optional<QString> readCp936FirstLine(const QString& path);

/// Why writeCp936Lines() wrote nothing.
struct Cp936WriteError {
    enum Kind { None, LineBreak, NotInCodePage, WriteFailed };
    Kind kind = None;
    /// The index of the line that cannot be written, for LineBreak and NotInCodePage; else -1.
    qsizetype line = -1;
    /// The failed step of the save, for WriteFailed.
    SaveOutcome save;
};

/// Whether a line may hold a CR that is no line end. Such a CR reads back as it stands (only LF ends a line
/// for decodeCp936Lines()), but other programs may take it for a line end.
enum class LoneCr { Refused, Kept };

/// The lines in code page 936, each followed by CR LF: what writeCp936Lines() writes. nullopt when a line
/// holds an LF, or a CR that loneCr refuses (it would read back as more lines), or cannot be encoded;
/// `error`, when given, then says which.
std::optional<QByteArray> cp936LineBytes(const QStringList& lines, Cp936WriteError* error = nullptr,
                                         LoneCr loneCr = LoneCr::Refused);

/// Writes the lines in code page 936 with CR LF after every line, replacing the file whole
/// (saveWholeFile()). Returns false, leaving the old file untouched, when a line holds a CR or LF (it
/// would read back as more lines), a line cannot be encoded, or the save fails; `error`, when given,
/// then says which.
bool writeCp936Lines(const QString& path, const QStringList& lines, Cp936WriteError* error = nullptr);

/// What the learner is told when writeCp936Lines() did not write the file called name.
QString cp936WriteFailureText(const QString& name, const Cp936WriteError& error);

// The line reader is inline with its caller: for a lesson of short lines a call per line would cost
// as much as the decoding.
template <typename Visit> void forEachCp936Line(QByteArrayView bytes, Visit&& visit, qsizetype blockBytes)
{
    blockBytes = std::max<qsizetype>(blockBytes, 1);
    const Cp936Table& table = Cp936Table::instance();
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    QString buffer;
    while (at < end) {
        // Empty lines, which a lesson can hold by the million, need no decoding.
        if (*at == '\n' || (*at == '\r' && end - at > 1 && at[1] == '\n')) {
            at += *at == '\n' ? 1 : 2;
            if (!visit(QStringView(u"")))
                return;
            continue;
        }
        // A line is decoded a block at a time, up to its LF byte; a line's last unit is CR only when
        // its last byte is, since a trail byte is never CR.
        qsizetype used = 0;
        bool lineEnded = false;
        while (!lineEnded && at < end) {
            const char* const stop = at + std::min<qsizetype>(blockBytes, end - at);
            if (buffer.size() < used + (stop - at))
                buffer.resize(std::max(used + (stop - at), 2 * buffer.size()));
            char16_t* const begin = reinterpret_cast<char16_t*>(buffer.data());
            const Cp936Run run = decodeCp936Run<true>(table, at, stop, end, begin + used);
            used = run.out - begin;
            lineEnded = run.next < stop;
            at = lineEnded ? run.next + 1 : run.next;
        }
        QStringView line(buffer.constData(), used);
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (!visit(line))
            return;
    }
}

template <typename Visit> void forEachCp936TextLine(QByteArrayView bytes, Visit&& visit, qsizetype blockBytes)
{
    // A CR never comes from a trail byte, so each CR left in a line is a CR alone.
    forEachCp936Line(
        bytes,
        [&](QStringView line) {
            for (qsizetype cr; (cr = line.indexOf(u'\r')) >= 0; line = line.sliced(cr + 1)) {
                if (!visit(line.first(cr)))
                    return false;
            }
            return visit(line);
        },
        blockBytes);
}

} // namespace platform
