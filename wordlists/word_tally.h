#pragma once
// The word side of the filter window's counting: text cut into words (the letters a to z, "_" and "'";
// everything else breaks a word), each distinct word kept once in order of first appearance with how often
// it occurs, and the number of breaks.

#include "wordlists/word_table.h"

#include <QStringView>
#include <functional>
#include <string>
#include <vector>

namespace wordlists
{

class WordTally
{
  public:
    /// Called with the number of distinct words each time it reaches a multiple of 10.
    std::function<void(qint64)> onProgress;

    /// Takes the next piece of the text; pieces may cut lines and words anywhere. A line ends at LF or
    /// CR LF; the end of a line ends a word and is no break.
    void feed(QStringView piece);
    /// Ends the text: the last line ends there.
    void finish();

    /// Every character that ended a word, other than "@" and line ends.
    qint64 breakTotal() const { return m_breaks; }
    /// The distinct words, lower case, in order of first appearance, with their counts.
    const WordTable& words() const { return m_words; }
    qint64 distinctCount() const { return m_words.size(); }

  private:
    void takeChar(char16_t ch);
    void endWord();
    void countBatch();

    // Words hold only ASCII, so they are kept as bytes: cheaper to hash and to store.
    WordTable m_words;
    // Ended words wait in a small batch whose slots are fetched together; the word being read is the
    // batch's tail from m_pendingStart on.
    struct BatchedWord {
        qsizetype start;
        qsizetype length;
        std::uint32_t hash;
    };
    std::string m_batchBytes;
    std::vector<BatchedWord> m_batch;
    qsizetype m_pendingStart = 0;
    qint64 m_breaks = 0;
    bool m_pendingCr = false;
};

} // namespace wordlists
