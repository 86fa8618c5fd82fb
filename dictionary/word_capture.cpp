#include "dictionary/word_capture.h"

#include "dictionary/char_kinds.h"
#include "platform/program_state.h"

namespace dictionary
{

namespace
{

// The page reports as the reader writes them.
const QString kKeyReleased = QStringLiteral("Iskeyup");
const QString kCtrlPressed = QStringLiteral("IsCtrl");
const QString kPageTitle = QStringLiteral("Orvanne");
const QString kRightPressed = QStringLiteral("qzYouMouseDown");
const QString kLeftPressed = QStringLiteral("qzZuoMouseDown");
const QString kReleased = QStringLiteral("qzMouseUp");
const QString kScrolled = QStringLiteral("qzScroll");

// Longest text taken from the page; a selection that starts Chinese is a word or two at most.
constexpr qsizetype kLongestCapture = 46;
constexpr qsizetype kLongestChineseSelection = 5;

bool sameText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

WordCapture::WordCapture(LookupBarControl& bar, PageMenus& menus, WordSpeaker& speaker)
    : m_bar(bar), m_menus(menus), m_speaker(speaker)
{
}

void WordCapture::onPageReport(const QString& title, const QString& status, const QString& selection)
{
    if (title.isEmpty() || sameText(title, kKeyReleased))
        return;
    if (sameText(title, kCtrlPressed)) {
        m_bar.focusSearchBox();
        return;
    }

    if (sameText(status, kRightPressed))
        m_menus.openPopupAt(title);
    takeButtonReport(status);
    if (sameText(status, kScrolled))
        m_menus.hidePopup();

    if (!selection.isEmpty())
        takeSelection(selection);
    if (sameText(title, m_bar.searchText()) || sameText(title, kPageTitle) || !selection.isEmpty())
        return;

    QString word = title.left(kLongestCapture);
    if (isDigitChar(word.front())) {
        // A point: the page was clicked, so the bar forgets the last word.
        m_bar.clearBar();
    } else if (sameText(platform::program::wordCaptureSwitch, QStringLiteral("yes"))) {
        m_bar.setSearchText(word);
    }
    if (word.size() == 1 && isPunctuationMark(word.front())) {
        m_bar.setSearchText(QString());
        word.clear();
    }
    speak(word);
}

void WordCapture::onPageMouseReleased()
{
    m_bar.setPageSelecting(false);
}

void WordCapture::takeButtonReport(const QString& status)
{
    const bool pressed = sameText(status, kLeftPressed);
    if (!pressed && !sameText(status, kReleased))
        return;
    if (pressed) {
        m_bar.setPageSelecting(!m_buttonHeld || m_buttonHeld());
        m_releaseReportCount = 0;
        m_bar.markSearchBoxUnfocused();
    } else if (m_releaseReportCount == 0) {
        // The first report after the release looks the dragged selection up once; the pointer
        // moves after it only count.
        m_bar.setPageSelecting(false);
        m_bar.lookUpReleasedSelection();
        ++m_releaseReportCount;
        m_bar.markSearchBoxUnfocused();
    }
    m_menus.hidePopup();
    m_menus.closeMenus();
}

void WordCapture::takeSelection(QString selection)
{
    selection.truncate(kLongestCapture);
    if (isChineseChar(selection.front()))
        selection.truncate(kLongestChineseSelection);
    if (sameText(selection, m_lastSelection))
        return;
    // Emptied first so that the selection always reaches the box as a change, even when the box
    // already holds that text.
    m_bar.setSearchText(QString());
    m_lastSelection = selection;
    m_bar.setSearchText(selection);
}

void WordCapture::speak(const QString& word)
{
    if (sameText(platform::program::readAloudSwitch, QStringLiteral("no")) || word.isEmpty())
        return;
    const QChar first = word.front();
    if (word.size() == 1 && !isDigitChar(first) && !isLatinLetter(first)) {
        if (!sameText(word, m_speaker.lastChineseWord()))
            m_speaker.speakChinese(word);
    } else if ((word.size() == 1 && isLatinLetter(first)) || (word.size() > 1 && !isDigitChar(first))) {
        if (!sameText(word, m_speaker.lastEnglishWord()))
            m_speaker.speakEnglish(word);
    }
}

} // namespace dictionary
