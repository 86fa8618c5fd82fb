#pragma once
// The character side of the filter window's counting: each distinct counted Chinese character of a text
// kept once in order of first appearance, with how often it occurs.

#include <QStringView>
#include <functional>
#include <vector>

namespace wordlists
{

class CharTally
{
  public:
    CharTally();

    /// Called with the number of distinct characters each time it reaches a multiple of 10.
    std::function<void(qint64)> onProgress;

    /// Takes the next piece of the text; characters that are not counted Chinese characters are passed over.
    void feed(QStringView piece);

    /// The i-th distinct character, in order of first appearance, and how often it occurs.
    QChar character(qsizetype i) const { return QChar(m_order[size_t(i)]); }
    qint64 count(qsizetype i) const { return m_counts[size_t(i)]; }
    qint64 distinctCount() const { return qint64(m_order.size()); }

  private:
    std::vector<qint32> m_slot; // per UTF-16 code: its place in m_order, or -1
    std::vector<char16_t> m_order;
    std::vector<qint64> m_counts;
};

} // namespace wordlists
