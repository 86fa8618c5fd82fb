#include "reader/reader_view.h"

#include "reader/offline_interceptor.h"
#include "reader/page_channel.h"
#include "reader/page_command.h"
#include "reader/page_report_receiver.h"
#include "reader/page_scheme.h"
#include "reader/page_template.h"
#include "platform/program_state.h"

#include <QApplication>
#include <QMouseEvent>
#include <QFont>
#include <QWebChannel>
#include <QWebEngineProfile>
#include <utility>

namespace reader
{

ReaderView::ReaderView(QWidget* parent) : QWebEngineView(parent)
{
    registerPageScheme();
    // A profile of its own, kept in memory: the scheme, the interceptor and the channel belong to the
    // reader alone.
    m_profile = new QWebEngineProfile(this);
    m_schemeHandler = new PageSchemeHandler(m_profile);
    m_profile->installUrlSchemeHandler(pageSchemeName, m_schemeHandler);
    m_profile->setUrlRequestInterceptor(new OfflineInterceptor(m_profile));

    m_page = new ReaderPage(m_profile, this);
    m_receiver = new PageReportReceiver(this);
    auto* channel = new QWebChannel(this);
    channel->registerObject(QString::fromLatin1(pageReceiverName), m_receiver);
    m_page->setWebChannel(channel);
    installPageScripts(*m_page);
    setPage(m_page);

    // The engine takes the mouse on widgets of its own inside the view, made anew as it likes.
    qApp->installEventFilter(this);
    connect(m_receiver, &PageReportReceiver::reported, this, &ReaderView::takeReport);
    connect(m_receiver, &PageReportReceiver::writtenPageReady, this, &ReaderView::onWrittenPageReady);
}

ReaderView::~ReaderView()
{
    // The page must go before the profile it was made with.
    delete m_page;
}

void ReaderView::pageBodyTag(const QString& programFolder)
{
    m_pagePrefix = pageHead() + QStringLiteral("\r\n") + pageBody();
    m_schemeHandler->setPictureFolder(programFolder);
}

void ReaderView::writePage(const QString& content)
{
    const QString token = newPageToken();
    PageSettings settings = PageSettings::current();
    // A Windows face such as "宋体" is shown in the family the program maps it to, as the program's own
    // windows show it.
    const QString standIn = QFont::substitute(settings.fontFace);
    if (standIn.compare(settings.fontFace, Qt::CaseInsensitive) != 0)
        settings.fontStandIn = standIn;
    m_schemeHandler->setPage(token, composePage(m_pagePrefix, content, settings));
    m_receiver->expectToken(token);
    const QUrl url = pageUrl(token);
    m_writtenPageLoading = true;
    m_page->setWrittenPageUrl(url);
    m_page->load(url);
}

void ReaderView::sendFindCommand(const QString& text)
{
    runOnWrittenPage(findCommandScript(text));
}

void ReaderView::setNavigationFilter(ReaderPage::NavigationFilter filter)
{
    m_page->setNavigationFilter(std::move(filter));
}

bool ReaderView::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) && watched->isWidgetType() &&
        isAncestorOf(static_cast<QWidget*>(watched))) {
        m_buttonsHeld = static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton;
        if (type == QEvent::MouseButtonRelease)
            emit mouseReleased();
    }
    return QWebEngineView::eventFilter(watched, event);
}

void ReaderView::takeReport(const QString& title, const QString& status, const QString& selection)
{
    m_title = title;
    m_status = status;
    m_selection = selection;
    emit pageReport(title, status, selection);
}

// Writing is immediate for the host but the engine loads the page later; a command given in between
// waits, so that it acts on the page just written and not on the one it replaces. The page itself says
// when it is ready: the engine's loading signals are no help here, for when a page is written while the
// one before is still loading they report that one's end and nothing at all of the new page.
void ReaderView::runOnWrittenPage(const QString& script)
{
    if (m_writtenPageLoading)
        m_commandsAwaitingLoad.append(script);
    else
        m_page->runJavaScript(script);
}

void ReaderView::onWrittenPageReady()
{
    m_writtenPageLoading = false;
    const QStringList commands = std::exchange(m_commandsAwaitingLoad, {});
    for (const QString& command : commands)
        m_page->runJavaScript(command);
}

} // namespace reader
