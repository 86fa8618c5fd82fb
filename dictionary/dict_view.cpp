#include "dictionary/dict_view.h"

#include "controls/plain_text.h"
#include "reader/page_channel.h"
#include "reader/page_cursor.h"
#include "reader/page_report_receiver.h"
#include "reader/page_scheme.h"
#include "reader/reader_page.h"

#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QStringEncoder>
#include <QToolButton>
#include <QWebChannel>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlSchemeHandler>

namespace dictionary
{

namespace
{

const QString kHost = QStringLiteral("dict");
const QString kPagePath = QStringLiteral("/page/");
// The page's bytes in the encoding its head declares (gb2312, which the engine reads as GBK/GB18030).
// GB18030 writes every character of code page 936 with the same bytes and can write any other too.
struct EncodedPage {
    QByteArray bytes;
    QByteArray contentType;
};

EncodedPage encodePage(const QString& html)
{
    QStringEncoder encoder("GB18030");
    if (encoder.isValid()) {
        QByteArray bytes = encoder.encode(html);
        if (!encoder.hasError())
            return {bytes, QByteArrayLiteral("text/html; charset=gb2312")};
    }
    return {html.toUtf8(), QByteArrayLiteral("text/html; charset=utf-8")};
}

// Nothing leaves the machine and no file is read by the engine: the page scheme, which serves the page and
// its pictures, is all a page loads.
class DictInterceptor : public QWebEngineUrlRequestInterceptor
{
  public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        const QUrl url = info.requestUrl();
        info.block(url.scheme() != QLatin1String(reader::pageSchemeName) && url.scheme() != u"about");
    }
};

} // namespace

// Serves the one page written last, from memory, and the program folder's page pictures.
class DictPageScheme : public QWebEngineUrlSchemeHandler
{
  public:
    DictPageScheme(const QString& programFolder, QObject* parent)
        : QWebEngineUrlSchemeHandler(parent), m_programFolder(programFolder)
    {
    }

    QUrl setPage(const QString& token, const QString& html)
    {
        m_token = token;
        m_page = encodePage(html);
        QUrl url;
        url.setScheme(QString::fromLatin1(reader::pageSchemeName));
        url.setHost(kHost);
        url.setPath(kPagePath + token);
        return url;
    }

    void requestStarted(QWebEngineUrlRequestJob* job) override
    {
        if (reader::replyWithPagePicture(job, m_programFolder))
            return;
        const QUrl url = job->requestUrl();
        if (url.host() != kHost || m_token.isEmpty() || url.path() != kPagePath + m_token) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        reader::replyWith(job, m_page.contentType, m_page.bytes);
    }

  private:
    const QString m_programFolder;
    QString m_token;
    EncodedPage m_page;
};

DictView::DictView(const QString& programFolder, QWidget* parent) : QWebEngineView(parent)
{
    reader::registerPageScheme();
    // A profile of its own, kept in memory: the scheme, the interceptor and the channel are this view's.
    m_profile = new QWebEngineProfile(this);
    m_scheme = new DictPageScheme(programFolder, m_profile);
    m_profile->installUrlSchemeHandler(reader::pageSchemeName, m_scheme);
    m_profile->setUrlRequestInterceptor(new DictInterceptor(m_profile));

    m_page = new reader::ReaderPage(m_profile, this);
    m_receiver = new reader::PageReportReceiver(this);
    auto* channel = new QWebChannel(this);
    channel->registerObject(QString::fromLatin1(reader::pageReceiverName), m_receiver);
    m_page->setWebChannel(channel);
    reader::installPageScripts(*m_page);
    setPage(m_page);
    reader::showPageCursor(*this, programFolder);
    connect(m_receiver, &reader::PageReportReceiver::reported, this, &DictView::pageReport);
}

DictView::~DictView()
{
    // The page must go before the profile it was made with.
    delete m_page;
}

void DictView::writePage(const QString& html)
{
    m_writtenPage = html;
    const QString token = reader::newPageToken();
    const QUrl url = m_scheme->setPage(token, html);
    m_receiver->expectToken(token);
    m_page->setWrittenPageUrl(url);
    m_page->load(url);
}

void DictView::showFindBar()
{
    if (!m_findBar) {
        m_findBar = new QWidget(this);
        m_findBar->setAutoFillBackground(true);
        auto* layout = new QHBoxLayout(m_findBar);
        layout->setContentsMargins(4, 2, 4, 2);
        layout->addWidget(controls::plainLabel(m_findBar, QStringLiteral("查找：")));
        auto* text = new QLineEdit(m_findBar);
        text->setObjectName(QStringLiteral("findText"));
        layout->addWidget(text);
        auto* close = new QToolButton(m_findBar);
        close->setText(QStringLiteral("×"));
        layout->addWidget(close);
        connect(text, &QLineEdit::returnPressed, this, [this, text] { page()->findText(text->text()); });
        connect(close, &QToolButton::clicked, this, &DictView::closeFindBar);
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), m_findBar, this, &DictView::closeFindBar);
        escape->setContext(Qt::WidgetWithChildrenShortcut);
    }
    m_findBar->adjustSize();
    m_findBar->move(width() - m_findBar->width() - 24, 8);
    m_findBar->show();
    m_findBar->raise();
    m_findBar->findChild<QLineEdit*>()->setFocus();
}

void DictView::closeFindBar()
{
    if (!m_findBar || m_findBar->isHidden())
        return;
    page()->findText(QString());
    m_findBar->hide();
}

// A window hidden by its close button comes back without the find bar; a minimised one keeps it.
void DictView::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous())
        closeFindBar();
    QWebEngineView::hideEvent(event);
}

void DictView::setNavigationFilter(std::function<bool(const QUrl&)> filter)
{
    m_page->setNavigationFilter([filter = std::move(filter)](const QUrl& url, QWebEnginePage::NavigationType,
                                                             bool) { return filter(url); });
}

} // namespace dictionary
