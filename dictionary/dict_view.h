#pragma once
// myweb, the dictionary window's web view. It shows the pages the window writes, served from memory in
// the encoding their head declares, keeps itself offline (the program folder's two page pictures aside),
// and passes every report of the page (title, status and selection together) to the window.

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QWebEngineView>

#include <functional>

class QWebEngineProfile;

namespace reader
{
class PageReportReceiver;
class ReaderPage;
} // namespace reader

namespace dictionary
{

class DictPageScheme;

class DictView : public QWebEngineView
{
    Q_OBJECT
  public:
    /// programFolder holds the pictures "bg2.jpg" and "myabc.cur" that the pages show.
    explicit DictView(const QString& programFolder, QWidget* parent = nullptr);
    ~DictView() override;

    /// Replaces the whole document with html; reports of the page shown before are dropped from now on.
    void writePage(const QString& html);

    /// The last page written, as the view was given it.
    const QString& writtenPage() const { return m_writtenPage; }

    /// The view's find bar: finds text in the page, the next occurrence at every Enter. Its close button,
    /// Escape and the hiding of the window close it.
    void showFindBar();
    /// Closes the find bar and clears what it marked in the page.
    void closeFindBar();

    /// Asked for every navigation but the loading of the pages written here; false cancels it.
    void setNavigationFilter(std::function<bool(const QUrl&)> filter);

  protected:
    void hideEvent(QHideEvent* event) override;

  signals:
    /// The page's title changed; status and selection are as they stood in the page at that moment.
    void pageReport(const QString& title, const QString& status, const QString& selection);

  private:
    QWebEngineProfile* m_profile = nullptr;
    reader::ReaderPage* m_page = nullptr;
    DictPageScheme* m_scheme = nullptr;
    reader::PageReportReceiver* m_receiver = nullptr;
    QString m_writtenPage;
    QWidget* m_findBar = nullptr;
};

} // namespace dictionary
