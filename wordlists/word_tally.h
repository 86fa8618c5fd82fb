#pragma once
// The word side of the filter window's counting: text cut into words (the letters a to z, "_" and "'";
// everything else breaks a word), each distinct word kept once in order of first appearance with how often
// it occurs, and the number of breaks.

#include <QString>
#include <QStringView>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace wordcount {

/// One distinct item of a text, with how often it occurs.
struct TalliedItem {
    QString text;
    qint64 count = 0;
};

class WordTally {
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
    /// The distinct words, lower case, in order of first appearance.
    std::vector<TalliedItem> words() const;
    qint64 distinctCount() const { return qint64(m_order.size()); }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
    };

    void takeChar(char16_t ch);
    void endWord();

    // Words hold only ASCII, so they are kept as bytes: cheaper to hash and to store.
    std::unordered_map<std::string, qint64, Hash, std::equal_to<>> m_counts;
    std::vector<const std::string*> m_order; // into m_counts, whose keys never move
    std::string m_pending;
    qint64 m_breaks = 0;
    bool m_pendingCr = false;
};

} // namespace wordcount
