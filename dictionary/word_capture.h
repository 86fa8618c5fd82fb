#pragma once
// onPageReport: the reader page's reports (title, status, selection) turned into the word capture:
// the word under the pointer or the selection goes into the search box, a released selection is
// looked up once, a click clears the bar, a right click opens the popup menu, and the word is spoken.

#include "dictionary/lookup_bar_control.h"
#include "dictionary/word_speaker.h"

#include <QString>
#include <functional>

namespace dictionary
{

class WordCapture
{
  public:
    /// The capture drives bar, menus and speaker, which must outlive it. Switches are read from
    /// platform::program::wordCaptureSwitch and platform::program::readAloudSwitch at every report.
    WordCapture(LookupBarControl& bar, PageMenus& menus, WordSpeaker& speaker);

    /// Tells whether the button of a reported left press is still held; a press reported after its release
    /// starts no selecting state. Without it every reported press counts as held.
    void setButtonHeldQuery(std::function<bool()> buttonHeld) { m_buttonHeld = std::move(buttonHeld); }

    /// One title change of the page: title T, the page's status U and its selection S as they stand.
    void onPageReport(const QString& title, const QString& status, const QString& selection);

    /// A mouse button was released over the page, reported or not: the page is no longer being selected
    /// on, whichever page the release landed on.
    void onPageMouseReleased();

  private:
    void takeButtonReport(const QString& status);
    /// Puts the selection into the search box unless it is the one taken last time.
    void takeSelection(QString selection);
    void speak(const QString& word);

    LookupBarControl& m_bar;
    PageMenus& m_menus;
    WordSpeaker& m_speaker;
    int m_releaseReportCount = 0;
    std::function<bool()> m_buttonHeld;
    /// The last selection put into the search box.
    QString m_lastSelection = QStringLiteral("---");
};

} // namespace dictionary
