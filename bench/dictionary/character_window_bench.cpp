// The dictionary window's "汉语词典" button on a 200 MB character file whose last line holds the character:
// from the press to the page written, with the longest time the window's thread kept the window waiting (a
// frame probe), beside the same lookup called on the window's own thread, in the same run. The file is
// changed on disk before every press, so each press reads it again.

#include "bench/support/frame_probe.h"

#include "ciphers/hdict_store.h"
#include "controls/picture_button.h"
#include "dictionary/character_dictionary.h"
#include "dictionary/dict_view.h"
#include "dictionary/dictionary_window.h"
#include "dictionary/indexed_data_file.h"
#include "platform/cp936.h"
#include "platform/program_state.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <fstream>

namespace
{

const QString kCharacter = QStringLiteral("中");
const QString kEntry = QStringLiteral("<b>中</b> zhōng");

struct LargeCharacterFile {
    LargeCharacterFile()
    {
        QDir(dir.path()).mkpath(QStringLiteral("Hdict"));
        const int key = *ciphers::hdict_store::characterKey(kCharacter.front());
        path = dictionary::characterFilePath(dir.path(), key);
        std::ofstream out(QFile::encodeName(path).toStdString(), std::ios::binary);
        // Lines of other characters' keys, then the character's own.
        std::string line = "<K>10545<W>" + std::string(387, 'x') + "\r\n";
        std::string chunk;
        for (int n = 0; n < 5000; ++n)
            chunk += line;
        for (int block = 0; block < 100; ++block)
            out.write(chunk.data(), std::streamsize(chunk.size()));
        const QByteArray last = *platform::encodeCp936(ciphers::hdict_store::lineMarker(key) +
                                                       *ciphers::hdict_store::storeEntry(kEntry));
        out.write(last.data(), last.size());
        out << "\r\n";
    }

    // A new modification time, so the next lookup reads the file again.
    void change()
    {
        QFile file(path);
        file.open(QIODevice::ReadWrite);
        file.setFileTime(QDateTime::currentDateTime().addSecs(++changes), QFileDevice::FileModificationTime);
    }

    QTemporaryDir dir;
    QString path;
    int changes = 0;
};

LargeCharacterFile& largeFile()
{
    static LargeCharacterFile file;
    return file;
}

void CharacterLookupOnWindowThread(benchmark::State& state)
{
    LargeCharacterFile& file = largeFile();
    dictionary::dataFileRecheckInterval = std::chrono::milliseconds(0);
    for (auto _ : state) {
        state.PauseTiming();
        file.change();
        state.ResumeTiming();
        benchmark::DoNotOptimize(dictionary::lookupCharacter(kCharacter, file.dir.path()));
    }
}

void CharacterPageOfTheWindow(benchmark::State& state)
{
    benchsupport::ensureApplication();
    LargeCharacterFile& file = largeFile();
    dictionary::dataFileRecheckInterval = std::chrono::milliseconds(0);
    platform::program::appFolder = file.dir.path();
    dictionary::DictionaryWindow window;
    window.show();
    benchsupport::FrameProbe probe;
    double longestFrame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        file.change();
        window.characterEntry.clear();
        window.selectionRow->setText(kCharacter);
        state.ResumeTiming();
        probe.start();
        emit window.chineseDictionaryButton->clicked();
        if (!benchsupport::runEventsUntil([&] { return window.pageView->writtenPage().contains(kEntry); })) {
            state.SkipWithError("the character page was not written");
            return;
        }
        longestFrame = std::max(longestFrame, probe.longestGapMs());
    }
    state.counters["longest_frame_ms"] = longestFrame;
    state.counters["file_mb"] = double(QFile(file.path).size()) / 1e6;
}

BENCHMARK(CharacterLookupOnWindowThread)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(CharacterPageOfTheWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace
