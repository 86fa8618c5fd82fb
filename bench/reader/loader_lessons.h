#pragma once
// The lessons the loader benchmarks read, just under the reader's size ceiling, and iconv converting
// the same file as their baseline. Three lessons: one in words (English, Chinese, markup), one of
// empty lines, where the loader spends most per file byte, and one of long lines (paragraphs). The
// files are written once, so every side reads them from a warm cache.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace loader_lessons
{

struct LessonFile {
    QTemporaryDir folder;
    QString path;
    QByteArray bytes;
    explicit LessonFile(const QByteArray& content);
};

/// The lesson named by a benchmark's argument: 0 in words, 1 of empty lines, 2 of long lines.
const LessonFile& lesson(int kind);

/// Names the lesson a run read and counts its bytes as processed.
void label(benchmark::State& state, const LessonFile& file);

/// Wall time of one `iconv -f GBK -t UTF-8 <path>` with its output thrown away.
double iconvSeconds(const QString& path);

} // namespace loader_lessons
