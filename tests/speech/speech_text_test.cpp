// The text rules of speech: how a mixed reading cuts its text into runs, how the windows' speed
// numbers become words per minute, the output format names, and the recorded-pronunciation names.

#include "speech/audio_formats.h"
#include "speech/recorded_word.h"
#include "speech/speech_rate.h"
#include "speech/speech_runs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace speech;

namespace
{

// Builds an expected run in the Chinese voice from a UTF-8 literal, so the case table can hold
// Chinese text as written.
SpeechRun ch(const char* text)
{
    return {RunVoice::Chinese, QString::fromUtf8(text)};
}
SpeechRun en(const char* text)
{
    return {RunVoice::English, QString::fromUtf8(text)};
}

// Prints the runs in order as CH[...] and EN[...], so a failing case shows what splitIntoRuns
// returned next to its input.
std::string describe(const QList<SpeechRun>& runs)
{
    std::string out;
    for (const SpeechRun& run : runs)
        out += (run.voice == RunVoice::Chinese ? "CH[" : "EN[") + run.text.toStdString() + "] ";
    return out;
}

} // namespace

TEST(SpeechRuns, SplitsAsTheReadingHandsRunsOver)
{
    struct Case {
        const char* text; // as the reading gets it: the argument followed by two blanks
        QList<SpeechRun> runs;
    };
    // The table shows the rules at work. "Yes. No.  " comes back as "Yes .  No.  ": the stop after
    // "Yes" gains a blank on each side, and "No." keeps its stop as it was. In "Hello; world  "
    // the semicolon is not Latin, so it forms a Chinese run that splits the English text in two.
    // Empty text gives no runs at all.
    const Case cases[] = {
        {"中国很大。China is large.  ", {ch("中国很大。"), en("China is large.  ")}},
        {"Yes. No.  ", {en("Yes .  No.  ")}},
        {"It's 5 o'clock  ", {en("It's 5 o'clock  ")}},
        {"Hello; world  ", {en("Hello"), ch(";"), en(" world  ")}},
        {"中文  ", {ch("中文"), en("  ")}},
        {"  ", {en("  ")}},
        {"", {}},
        // Upper-case letters are Latin; full-width letters, colons, quotes, brackets and line breaks are not.
        {"ABC：ｘ\"[q]\n", {en("ABC"), ch("：ｘ\"["), en("q"), ch("]\n")}},
        // Every full stop rewrites the whole English run again; "s . " holds no "s." so it stays.
        {"This is. Yes.", {en("This is .  Yes . ")}},
        // A text that ends in Chinese without the blanks hands its last Chinese run over at the end.
        {"ok中", {en("ok"), ch("中")}},
        {"中", {ch("中")}},
        {"a", {en("a")}},
    };
    for (const Case& c : cases) {
        const QList<SpeechRun> runs = splitIntoRuns(QString::fromUtf8(c.text));
        EXPECT_EQ(runs, c.runs) << "text: " << c.text << "\n got: " << describe(runs);
    }
}

TEST(SpeechRuns, LatinSetIsExactlyTheFiftyNineCharacters)
{
    // The 59 lower-case members are ten digits, the apostrophe, 26 letters, comma, full stop,
    // question mark, blank and 18 more ASCII symbols.
    const QString latin = QStringLiteral("0123456789'abcdefghijklmnopqrstuvwxyz,.? !@#$%^&*()-=\\_+<>/");
    int count = 0;
    for (char16_t c = 0; c < 0x80; ++c) {
        // Each code is lowered before it is looked up, so A to Z count as Latin because their
        // lower-case forms are in the list. Every other ASCII code must match the list exactly.
        const bool expected = latin.contains(QChar(c).toLower());
        EXPECT_EQ(isLatinForReading(QChar(c)), expected) << "code " << int(c);
        count += isLatinForReading(QChar(c)) && !(c >= u'A' && c <= u'Z');
    }
    EXPECT_EQ(count, 59);
    for (const char16_t c : {u'\t', u';', u':', u'"', u'`', u'~', u'|', u'{', u'[', u'中', u'。', u'Ａ'})
        EXPECT_FALSE(isLatinForReading(QChar(c))) << "code " << int(c);
}

TEST(SpeechRate, ScalesMeetTheSynthesiserAtTheirNormalValue)
{
    struct Case {
        int value;
        int chineseWpm;
        int englishWpm;
    };
    // The expected numbers lie on two straight pieces that meet at 175. The Chinese rate runs from
    // 80 at -10 through 175 at 0 to 450 at 10, so -5 gives 127.5, rounded to 128. The English
    // speed runs from 80 at 0 through 175 at 170 to 450 at 300, so 5 gives about 82.8, rounded to
    // 83. Values outside a range stay at its end.
    const Case cases[] = {
        {-50, 80, 80}, {-10, 80, 80},   {-5, 128, 80},   {0, 175, 80},    {5, 313, 83},
        {10, 450, 86}, {170, 450, 175}, {235, 450, 313}, {300, 450, 450}, {1000, 450, 450},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chineseRateToWordsPerMinute(c.value), c.chineseWpm) << "rate " << c.value;
        EXPECT_EQ(englishSpeedToWordsPerMinute(c.value), c.englishWpm) << "speed " << c.value;
    }
    // Neighbouring settings must give strictly more words per minute across the whole Chinese
    // range, and across the English range in steps of ten.
    for (int rate = -10; rate < 10; ++rate)
        EXPECT_LT(chineseRateToWordsPerMinute(rate), chineseRateToWordsPerMinute(rate + 1));
    for (int speed = 0; speed < 300; speed += 10)
        EXPECT_LT(englishSpeedToWordsPerMinute(speed), englishSpeedToWordsPerMinute(speed + 10));
}

TEST(AudioFormats, ThirtySixNamesWithRisingTypes)
{
    const QList<AudioFormatEntry> formats = speechAudioFormats();
    // Only a few entries are pinned: type 4 for the first name, 39 for the last, and the 11 kHz
    // names starting at index 4.
    ASSERT_EQ(formats.size(), 36);
    EXPECT_EQ(formats.front().name, "SAFT8kHz8BitMono");
    EXPECT_EQ(formats.front().type, 4);
    EXPECT_EQ(formats[1].name, "SAFT8kHz8BitStereo");
    EXPECT_EQ(formats[4].name, "SAFT11kHz8BitMono");
    EXPECT_EQ(formats.back().name, "SAFT48kHz16BitStereo");
    EXPECT_EQ(formats.back().type, 39);
}

TEST(RecordedWord, RequestRules)
{
    // An apostrophe that follows a blank is dropped together with one blank, so "a  'b" keeps one
    // of its two blanks. trimBlanks strips spaces but never a tab.
    EXPECT_EQ(dropBlankApostrophes("rock 'n' roll"), "rockn' roll");
    EXPECT_EQ(dropBlankApostrophes("don't"), "don't");
    EXPECT_EQ(dropBlankApostrophes("a  'b"), "a b");
    EXPECT_EQ(trimBlanks("  apple "), "apple");
    EXPECT_EQ(trimBlanks("\tapple"), "\tapple");
    EXPECT_EQ(trimBlanks("   "), "");
    EXPECT_TRUE(hasAsciiLetter("3x"));
    EXPECT_FALSE(hasAsciiLetter("Ｘ１"));
    EXPECT_FALSE(hasAsciiLetter("123，。"));

    for (const char* plain : {"apple", "Apple", "ice-cream", "don't", "New York"})
        EXPECT_TRUE(isPlainWord(QString::fromUtf8(plain))) << plain;
    for (const char* odd : {"", " apple", "apple ", "../apple", "a/b", "a\\b", "café", "a.b", "x\ty", "苹果"})
        EXPECT_FALSE(isPlainWord(QString::fromUtf8(odd))) << odd;
}

class RecordingLibraryTest : public ::testing::Test
{
  protected:
    // Builds a small library under trueV, plus one file outside it at secret/x.mp3 and a link
    // s/secret.mp3 inside trueV that points to that outside file.
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        trueV = root.filePath("trueV");
        touch(trueV + "/a/Apple.mp3");
        touch(trueV + "/b/book.mp3");
        touch(root.filePath("secret/x.mp3"));
        QDir(trueV).mkpath("s");
        // The link lets the test check that find rejects a match whose target lies outside the
        // library folder.
        QFile::link(root.filePath("secret/x.mp3"), trueV + "/s/secret.mp3");
    }
    static void touch(const QString& path)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QTemporaryDir root;
    QString trueV;
};

TEST_F(RecordingLibraryTest, FindsWordsIgnoringCaseAndNothingOutsideTheFolder)
{
    RecordingLibrary library(trueV);
    struct Case {
        const char* word;
        QString found; // relative to trueV, empty for none
    };
    const Case cases[] = {
        {"Apple", "a/Apple.mp3"}, {"apple", "a/Apple.mp3"}, {"APPLE", "a/Apple.mp3"}, {"book", "b/book.mp3"},
        {"cherry", ""},           {"secret", ""}, // a link that leads out of the folder
        {"../secret/x", ""},                      // not a plain word
        {"a/Apple", ""},
    };
    for (const Case& c : cases) {
        const QString found = library.find(QString::fromUtf8(c.word));
        // A case with no match expects a null QString, so find must return nothing at all rather
        // than some path.
        EXPECT_EQ(found, c.found.isEmpty() ? QString() : trueV + '/' + c.found) << c.word;
    }
    EXPECT_EQ(library.expectedPath("Apple"), trueV + "/a/Apple.mp3");
    EXPECT_EQ(library.expectedPath("../x"), QString());
}

// cherry is added after a lookup has already missed, and it must still be found. So a miss is not
// kept from an earlier scan of the folder.
TEST_F(RecordingLibraryTest, ExactNameFoundEvenAfterTheScan)
{
    RecordingLibrary library(trueV);
    EXPECT_TRUE(library.find("cherry").isEmpty());
    touch(trueV + "/c/cherry.mp3");
    EXPECT_EQ(library.find("cherry"), trueV + "/c/cherry.mp3");
}
