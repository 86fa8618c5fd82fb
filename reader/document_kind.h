#pragma once
// Whether a document holds text at all: a picture or a program opened as a lesson would fill the page
// with thousands of meaningless characters, which the web view takes seconds to lay out.

#include <QString>
#include <QStringView>

namespace reader
{

/// Judges from the first few thousand characters of a document's lines (as read and deciphered),
/// given one line at a time, whether it reads as text: no NUL character and hardly any control
/// characters or undecodable bytes.
class TextJudge
{
  public:
    /// Looks at the next line; returns false once the verdict is final.
    bool see(QStringView line);
    /// True once the lines seen settle the verdict, whatever follows.
    bool decided() const;
    /// The verdict on the lines seen so far.
    bool looksLikeText() const;

  private:
    qsizetype m_seen = 0;
    qsizetype m_stray = 0;
    bool m_nul = false;
};

/// The page content shown in place of a document that is not text.
QString notTextPageContent();

} // namespace reader
