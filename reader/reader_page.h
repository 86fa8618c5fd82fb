#pragma once
// The reader's web page: its navigations go through a filter the host installs, except the loads of
// the pages the host writes itself.

#include <QUrl>
#include <QWebEnginePage>
#include <functional>

namespace reader
{

class ReaderPage : public QWebEnginePage
{
    Q_OBJECT
  public:
    /// Returns whether the navigation to `url` may go on.
    using NavigationFilter = std::function<bool(const QUrl& url, NavigationType type, bool isMainFrame)>;

    using QWebEnginePage::QWebEnginePage;

    /// Asked for every navigation except to the page the host wrote; without a filter all go on.
    void setNavigationFilter(NavigationFilter filter);

    /// The address of the page the host wrote last; loading (and reloading) it is never filtered.
    void setWrittenPageUrl(const QUrl& url);

  protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

  private:
    NavigationFilter m_filter;
    QUrl m_writtenPageUrl;
};

} // namespace reader
