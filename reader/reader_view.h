#pragma once
// The reader's web view: it writes every page through the page template, keeps itself offline and
// passes the page's reports (title, status text and selection, taken together) to the host.

#include "reader/page_blocks.h"
#include "reader/page_template.h"
#include "reader/reader_page.h"

#include <QPointer>
#include <QStringList>
#include <QWebEngineView>
#include <functional>
#include <memory>
#include <vector>

class QPrinter;
class QThread;
class QWebEngineProfile;

namespace reader
{

class PageReportReceiver;
class PageSchemeHandler;

class ReaderView : public QWebEngineView
{
    Q_OBJECT
  public:
    explicit ReaderView(QWidget* parent = nullptr);
    ~ReaderView() override;

    /// Builds the page prefix (head, CR LF, BODY tag) and takes the page pictures from `programFolder`.
    /// Called once, before the first page is written.
    void pageBodyTag(const QString& programFolder);

    /// Replaces the whole page: the prefix, the current page settings' font block around `content`
    /// (an HTML fragment), the find script and the closing tags. Reports of earlier pages are dropped
    /// from now on.
    /// A long content is written in blocks: the page holds its first ones and fetches the others as
    /// they come into view.
    void writePage(const QString& content);

    /// Writes the page of the blocks of a document's held text. With `moreToCome` the text is the
    /// document's first lines only, and appendDocumentBlocks() adds the rest once it is read; the page
    /// then ends in the document's last lines when `end` gives them, so that its end shows them at once.
    void writeDocumentPage(PageBlocks blocks, bool moreToCome = false, const DocumentEnd* end = nullptr);

    /// Gives the page written last by writeDocumentPage() with `moreToCome` the whole document, whose
    /// first lines it shows: the page gets the sizes of the blocks it does not hold yet, the whole text's
    /// block in place of one that its first lines filled only in part, and its last blocks in place of
    /// the last lines it ended in.
    void appendDocumentBlocks(PageBlocks whole);

    /// The blocks written into a page; enough for the first screen of any window, so the page shows
    /// and answers the pointer before it fetches anything.
    static constexpr int inlineBlocks = 2;

    /// The held text the page shows, or null when it shows anything but a document's text.
    const std::shared_ptr<const DocumentText>& documentText() const { return m_blocks.documentText(); }

    /// How many pages were written so far; tells whether a page is still the one written.
    quint64 writeCount() const { return m_writeCount; }

    /// Called before anything that needs the whole text of the page (find next, marking, printing),
    /// so that a document still being read is read to its end first.
    void setWholeTextWait(std::function<void()> wait) { m_wholeTextWait = std::move(wait); }

    /// Writes the content of the last page written again with every match of `word` marked in red, as
    /// the full-text search marks a document, without reading anything again. The marks are counted
    /// on a thread of their own, since a long lesson takes a while: marksCounted() tells their number.
    void writeMarkedPage(const QString& word, bool ignoreCase, bool wholeWord);

    /// The find command: selects the next occurrence of `text` in the page, in whatever block it lies;
    /// the page reports "..." or "findend" and then an empty title. Runs once the page written last
    /// says it is ready.
    void sendFindCommand(const QString& text);

    /// Prints the whole page written last, every block of it, from a page built for printing only;
    /// emits printFinished() when done.
    void printWholePage(QPrinter* printer);

    /// The values of the last report: the page's title, its window status text and its selection.
    const QString& reportTitle() const { return m_title; }
    const QString& reportStatus() const { return m_status; }
    const QString& reportSelection() const { return m_selection; }

    /// Whether a mouse button is held down over the view now. The page's reports come later than the
    /// buttons they tell of: a press report may arrive after its button went up again.
    bool mouseButtonHeld() const { return m_buttonsHeld; }

    /// Judges every navigation but the loading of the pages written here.
    void setNavigationFilter(ReaderPage::NavigationFilter filter);

  signals:
    /// The page's title changed; `status` and `selection` are as they stood in the page at that moment.
    void pageReport(const QString& title, const QString& status, const QString& selection);
    /// A mouse button was released over the view, whatever page it shows: the page reports a release only
    /// when it changes the title, which a click that does not move never does.
    void mouseReleased();
    /// The marks of the page writeMarkedPage() wrote are counted; not emitted when another page was
    /// written before the count was done.
    void marksCounted(int count);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void takeReport(const QString& title, const QString& status, const QString& selection);
    void runOnWrittenPage(const QString& script);
    void onWrittenPageReady();
    void writeBlocks(PageBlocks blocks, bool moreToCome = false, const DocumentEnd* end = nullptr);
    void waitForWholeText();
    void countMarks(const PageBlocks& marked);

    QWebEngineProfile* m_profile = nullptr;
    ReaderPage* m_page = nullptr;
    PageSchemeHandler* m_schemeHandler = nullptr;
    PageReportReceiver* m_receiver = nullptr;
    QPointer<QWebEngineView> m_printView;
    std::vector<QPointer<QThread>> m_countThreads;

    QString m_pagePrefix;
    PageBlocks m_blocks;
    quint64 m_writeCount = 0;
    std::function<void()> m_wholeTextWait;
    PageSettings m_settings;
    bool m_pageEndsInLastLines = false;
    bool m_buttonsHeld = false;
    bool m_writtenPageLoading = false;
    QStringList m_commandsAwaitingLoad;

    QString m_title;
    QString m_status;
    QString m_selection;
};

} // namespace reader
