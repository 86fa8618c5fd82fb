#pragma once
// The reader's web view: it writes every page through the page template, keeps itself offline and
// passes the page's reports (title, status text and selection, taken together) to the host.

#include "reader/reader_page.h"

#include <QStringList>
#include <QWebEngineView>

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
    const QString& pagePrefix() const { return m_pagePrefix; }

    /// Replaces the whole page: the prefix, the current page settings' font block around `content`
    /// (an HTML fragment), the find script and the closing tags. Reports of earlier pages are dropped
    /// from now on.
    void writePage(const QString& content);

    /// The find command: selects the next occurrence of `text` in the page; the page reports "..." or
    /// "findend" and then an empty title. Runs once the page written last says it is ready.
    void sendFindCommand(const QString& text);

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

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void takeReport(const QString& title, const QString& status, const QString& selection);
    void runOnWrittenPage(const QString& script);
    void onWrittenPageReady();

    QWebEngineProfile* m_profile = nullptr;
    ReaderPage* m_page = nullptr;
    PageSchemeHandler* m_schemeHandler = nullptr;
    PageReportReceiver* m_receiver = nullptr;

    QString m_pagePrefix;
    bool m_buttonsHeld = false;
    bool m_writtenPageLoading = false;
    QStringList m_commandsAwaitingLoad;

    QString m_title;
    QString m_status;
    QString m_selection;
};

} // namespace reader
