#include "reader/reader_page.h"

namespace reader
{

void ReaderPage::setNavigationFilter(NavigationFilter filter)
{
    m_filter = std::move(filter);
}

void ReaderPage::setWrittenPageUrl(const QUrl& url)
{
    m_writtenPageUrl = url;
}

bool ReaderPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    // Writing a page replaces the document; it is no navigation the host's filter should judge.
    if (isMainFrame && !m_writtenPageUrl.isEmpty() && url == m_writtenPageUrl)
        return true;
    return !m_filter || m_filter(url, type, isMainFrame);
}

} // namespace reader
