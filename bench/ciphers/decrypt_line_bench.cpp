// How fast the reader can decipher a course file, against the plain code page 936 decoding that every text
// file costs anyway. Both run over the same 10 MB of enciphered bytes; compare their bytes_per_second.

#include "ciphers/course_file.h"
#include "ciphers/course_line_cipher.h"
#include "platform/cp936.h"
#include "tools/code_list_source.h"

#include <QStringDecoder>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>

namespace
{

constexpr qsizetype kCorpusBytes = 10 * 1024 * 1024;

struct EncipheredCorpus {
    QStringList lines;
    QStringList keys;
    QByteArray fileBytes; // the course file as it lies on disk
};

// English words and a sentence in Chinese, in the proportions of a bilingual lesson.
QString plainLine(std::mt19937& random)
{
    static const QStringList words = {"the",   "Reader", "learns", "new",    "words", "every", "Day,", "and",
                                      "reads", "them",   "aloud:", "Lesson", "12",    "page",  "307?", "OK!"};
    static const QString hanzi =
        QStringLiteral("我们每天学习新的单词并且大声朗读课文这是第一课你好世界中国人");
    std::uniform_int_distribution<int> word(0, int(words.size()) - 1);
    std::uniform_int_distribution<int> character(0, int(hanzi.size()) - 1);
    QString line;
    for (int i = 0; i < 8; ++i)
        line += words[word(random)] + u' ';
    for (int i = 0; i < 20; ++i)
        line += hanzi[character(random)];
    return line + QStringLiteral("。");
}

const EncipheredCorpus& corpus()
{
    static const EncipheredCorpus built = [] {
        QTemporaryDir folder;
        platform::writeCp936Lines(folder.filePath(QStringLiteral("有字ASC码.txt")),
                                  {tools::gb2312CodeListLine()});
        ciphers::loadCodeList(folder.path());
        EncipheredCorpus result;
        std::mt19937 random(10);
        while (result.fileBytes.size() < kCorpusBytes) {
            const int lineNumber = static_cast<int>(result.lines.size() + 1);
            const QString key = ciphers::courseLineKey(lineNumber);
            const QString line = ciphers::encryptLine(plainLine(random), key);
            result.lines.append(line);
            result.keys.append(key);
            result.fileBytes += *platform::encodeCp936(line) + "\r\n";
        }
        return result;
    }();
    return built;
}

// The reference: decoding the same file bytes from code page 936 into one buffer that is reused from run to
// run, as a reader that keeps its buffer pays it. Deciphering works on the decoded lines, so the ratio is
// what the cipher adds on top of decoding.
struct ReusedDecodeBuffer {
    QStringDecoder decoder{"GBK"};
    QString buffer;

    void decode(const QByteArray& bytes)
    {
        buffer.resize(decoder.requiredSpace(bytes.size()));
        QChar* end = decoder.appendToBuffer(buffer.data(), bytes);
        benchmark::DoNotOptimize(end);
        benchmark::ClobberMemory();
    }
};

// The fastest of a few reused-buffer decodings of the corpus, in seconds.
double secondsToDecodeIntoReusedBuffer(const QByteArray& bytes)
{
    ReusedDecodeBuffer reused;
    reused.decode(bytes);
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
        const auto start = std::chrono::steady_clock::now();
        reused.decode(bytes);
        best =
            std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

void BM_DecryptLine(benchmark::State& state)
{
    const EncipheredCorpus& text = corpus();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (qsizetype i = 0; i < text.lines.size(); ++i)
            benchmark::DoNotOptimize(ciphers::decryptLine(text.lines[i], text.keys[i]));
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetBytesProcessed(state.iterations() * text.fileBytes.size());
    // How many reused-buffer decodings of the same bytes one deciphering pass costs.
    state.counters["times_cp936_decoding"] =
        seconds / double(state.iterations()) / secondsToDecodeIntoReusedBuffer(text.fileBytes);
}
BENCHMARK(BM_DecryptLine)->Unit(benchmark::kMillisecond);

void BM_DecodeCp936IntoReusedBuffer(benchmark::State& state)
{
    const EncipheredCorpus& text = corpus();
    ReusedDecodeBuffer reused;
    reused.decode(text.fileBytes); // the buffer exists before timing starts
    for (auto _ : state)
        reused.decode(text.fileBytes);
    state.SetBytesProcessed(state.iterations() * text.fileBytes.size());
}
BENCHMARK(BM_DecodeCp936IntoReusedBuffer)->Unit(benchmark::kMillisecond);

} // namespace
