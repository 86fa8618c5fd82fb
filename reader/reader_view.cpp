#include "reader/reader_view.h"

#include "platform/program_state.h"
#include "reader/offline_interceptor.h"
#include "reader/page_channel.h"
#include "reader/page_command.h"
#include "reader/page_cursor.h"
#include "reader/page_report_receiver.h"
#include "reader/page_scheme.h"
#include "reader/page_template.h"

#include <QApplication>
#include <QFont>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMouseEvent>
#include <QPointer>
#include <QThread>
#include <QWebChannel>
#include <QWebEngineProfile>
#include <algorithm>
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
    installBlockScript(*m_page);
    setPage(m_page);

    // The engine takes the mouse on widgets of its own inside the view, made anew as it likes.
    qApp->installEventFilter(this);
    connect(m_receiver, &PageReportReceiver::reported, this, &ReaderView::takeReport);
    connect(m_receiver, &PageReportReceiver::writtenPageReady, this, &ReaderView::onWrittenPageReady);
    m_receiver->setBlockSource([this](int index) {
        return index >= 0 && index < m_blocks.count() ? blockInFont(m_blocks.html(index), m_settings)
                                                      : QString();
    });
}

ReaderView::~ReaderView()
{
    // A count still running holds only its own copy of the blocks; it ends within the pass it is in.
    for (const QPointer<QThread>& thread : m_countThreads) {
        if (thread) {
            thread->wait();
            delete thread.data();
        }
    }
    // The pages must go before the profile they were made with.
    delete m_printView;
    delete m_page;
}

void ReaderView::pageBodyTag(const QString& programFolder)
{
    m_pagePrefix = pageHead() + QStringLiteral("\r\n") + pageBody();
    m_schemeHandler->setPictureFolder(programFolder);
    showPageCursor(*this, programFolder);
}

namespace
{

QString jsonArguments(const QJsonArray& arguments)
{
    return QString::fromUtf8(QJsonDocument(arguments).toJson(QJsonDocument::Compact));
}

} // namespace

void ReaderView::writePage(const QString& content)
{
    writeBlocks(PageBlocks(content));
}

void ReaderView::writeDocumentPage(PageBlocks blocks, bool moreToCome, const DocumentEnd* end)
{
    writeBlocks(std::move(blocks), moreToCome, end);
}

void ReaderView::appendDocumentBlocks(PageBlocks whole)
{
    const int held = m_blocks.count();
    // The page keeps the blocks that ended by their size; the one its first lines ended in, where the
    // first bytes read cut a line or the lines ran out before the block was full, gives way to the
    // whole text's, and a block the page shows comes along, so that the line reads on unbroken.
    const std::shared_ptr<const DocumentText>& head = m_blocks.documentText();
    const int kept = std::min(head ? int(head->fullBlocks()) : held, whole.count());
    m_blocks = std::move(whole);
    QJsonArray shownBlocks;
    const int renewedEnd = std::max(kept, std::min({held, int(inlineBlocks), m_blocks.count()}));
    for (int index = kept; index < renewedEnd; ++index)
        shownBlocks.append(QJsonArray{index, blockInFont(m_blocks.html(index), m_settings)});
    // The last lines the page ended in give way to the last blocks, which come along, so that a view of
    // them never shows an empty stand-in while the blocks are fetched.
    if (std::exchange(m_pageEndsInLastLines, false)) {
        for (int index = std::max(renewedEnd, m_blocks.count() - 2); index < m_blocks.count(); ++index)
            shownBlocks.append(QJsonArray{index, blockInFont(m_blocks.html(index), m_settings)});
    }
    runOnWrittenPage(QStringLiteral("window.zendrelPageBlocks.append(") +
                     jsonArguments({blockSizesFrom(m_blocks, kept), shownBlocks, kept}).mid(1).chopped(1) +
                     u");"_qs);
}

void ReaderView::writeMarkedPage(const QString& word, bool ignoreCase, bool wholeWord)
{
    waitForWholeText();
    PageBlocks blocks = m_blocks;
    blocks.markWord(word, ignoreCase, wholeWord);
    writeBlocks(blocks);
    countMarks(blocks);
}

// The page shows its marks at once, each block's as it is made; their count is a pass over the whole
// text, which for a long lesson would stop the window for several frames.
void ReaderView::countMarks(const PageBlocks& marked)
{
    const quint64 page = m_writeCount;
    auto count = std::make_shared<int>(0);
    QThread* thread = QThread::create([marked, count] { *count = marked.markCount(); });
    std::erase_if(m_countThreads, [](const QPointer<QThread>& counting) { return counting.isNull(); });
    m_countThreads.push_back(thread);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(thread, &QThread::finished, this, [this, page, count] {
        if (page == m_writeCount)
            emit marksCounted(*count);
    });
    thread->start();
}

void ReaderView::waitForWholeText()
{
    if (m_wholeTextWait)
        m_wholeTextWait();
}

void ReaderView::writeBlocks(PageBlocks blocks, bool moreToCome, const DocumentEnd* end)
{
    m_pageEndsInLastLines = moreToCome && end;
    ++m_writeCount;
    const QString token = newPageToken();
    m_settings = PageSettings::current();
    // A Windows face such as "宋体" is shown in the family the program maps it to, as the program's own
    // windows show it.
    const QString standIn = QFont::substitute(m_settings.fontFace);
    if (standIn.compare(m_settings.fontFace, Qt::CaseInsensitive) != 0)
        m_settings.fontStandIn = standIn;
    m_blocks = std::move(blocks);
    m_schemeHandler->setPage(
        token, composeBlockPage(m_pagePrefix, m_blocks, m_settings, inlineBlocks, moreToCome, end));
    m_receiver->expectToken(token);
    const QUrl url = pageUrl(token);
    m_writtenPageLoading = true;
    m_page->setWrittenPageUrl(url);
    m_page->load(url);
}

// The page's own find only sees the blocks it holds. On a page of fetched blocks the host walks the
// whole text: it puts the block of the next match into the page and starts the page's find range
// there, past the matches of the block already found, or at the end of the page past the last match,
// so the find command reports "findend" and starts over.
void ReaderView::sendFindCommand(const QString& text)
{
    waitForWholeText();
    QString start;
    if (m_blocks.count() > inlineBlocks) {
        const std::optional<PageBlocks::Match> match = m_blocks.nextMatch(text);
        if (match) {
            // A match in a piece of a long line may go on into the next piece, which comes along.
            const int next = match->block + 1;
            const QJsonValue nextHtml = m_blocks.endsInLine(match->block) && next < m_blocks.count()
                                            ? QJsonValue(blockInFont(m_blocks.html(next), m_settings))
                                            : QJsonValue();
            start =
                QStringLiteral("(function (index, html, nextHtml, before, findWhat) {"
                               " const block = window.zendrelPageBlocks.show(index, html);"
                               " if (nextHtml !== null) window.zendrelPageBlocks.show(index + 1, nextHtml);"
                               " rng = document.body.createTextRange();"
                               " rng.range.setStart(block, 0); rng.range.collapse(true);"
                               " for (let i = 0; i < before && rng.findText(findWhat); i++)"
                               "  rng.collapse(false);"
                               " }).apply(null, ") +
                jsonArguments({match->block, blockInFont(m_blocks.html(match->block), m_settings), nextHtml,
                               match->before, text}) +
                QStringLiteral(");");
        } else {
            start = QStringLiteral("rng = document.body.createTextRange(); rng.collapse(false);");
        }
    }
    runOnWrittenPage(start + findCommandScript(text));
}

void ReaderView::printWholePage(QPrinter* printer)
{
    waitForWholeText();
    // A view of the same profile, never put on the screen, loads the whole text at once for this print
    // only.
    delete m_printView;
    auto* printView = new QWebEngineView;
    m_printView = printView;
    auto* printPage = new QWebEnginePage(m_profile, printView);
    printView->setPage(printPage);
    printView->setAttribute(Qt::WA_DontShowOnScreen);
    printView->resize(size());
    printView->show();
    const QString token = newPageToken();
    m_schemeHandler->setPrintPage(token,
                                  composeBlockPage(m_pagePrefix, m_blocks, m_settings, m_blocks.count()));
    QPointer<QWebEngineView> guard(printView);
    connect(printPage, &QWebEnginePage::loadFinished, this, [guard, printer](bool) {
        if (guard)
            guard->print(printer);
    });
    connect(printView, &QWebEngineView::printFinished, this, [this, printView](bool ok) {
        m_schemeHandler->setPrintPage(QString(), QString());
        printView->deleteLater();
        emit printFinished(ok);
    });
    printPage->load(pageUrl(token));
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
    // A page loaded again finds from its top, and so does the host's walk.
    if (!m_writtenPageLoading)
        m_blocks.nextMatch(QString());
    m_writtenPageLoading = false;
    const QStringList commands = std::exchange(m_commandsAwaitingLoad, {});
    for (const QString& command : commands)
        m_page->runJavaScript(command);
}

} // namespace reader
