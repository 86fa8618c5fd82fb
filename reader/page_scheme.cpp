/*
 * Answers requests of the reader scheme from memory: the page set last by setPage(), a print page
 * set by setPrintPage(), and two named pictures read from the picture folder; anything else fails
 * as not found. Each page is held as UTF-8 bytes and is replaced whole by the next set call.
 * registerPageScheme() registers the page and help schemes once per process through a
 * function-local static.
 */
#include "reader/page_scheme.h"

#include "platform/regular_file.h"
#include "reader/library_file.h"
#include "reader/page_template.h"
#include "reader/web_rtc_switch.h"

#include <QBuffer>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

namespace reader
{

namespace
{

const QString pagePathPrefix = QStringLiteral("/page/");

struct Picture {
    QString name;
    QByteArray contentType;
};
const Picture pagePictures[] = {
    {QStringLiteral("bg2.jpg"), QByteArrayLiteral("image/jpeg")},
    {QStringLiteral("myabc.cur"), QByteArrayLiteral("image/x-icon")},
};

} // namespace

void replyWith(QWebEngineUrlRequestJob* job, const QByteArray& contentType, const QByteArray& bytes)
{
    // The buffer is parented to the job, so it lives as long as the job that reads the reply.
    auto* body = new QBuffer(job);
    body->setData(bytes);
    body->open(QIODevice::ReadOnly);
    job->reply(contentType, body);
}

bool replyWithPagePicture(QWebEngineUrlRequestJob* job, const QString& folder)
{
    const QUrl pictureBase(QString::fromLatin1(pagePictureBase));
    const QUrl url = job->requestUrl();
    // Without a folder no picture is served, and the request's host must match that of
    // pagePictureBase.
    if (folder.isEmpty() || url.host() != pictureBase.host())
        return false;
    for (const Picture& picture : pagePictures) {
        // Only the exact base path followed by the picture's name counts; a longer or differently
        // cased path matches no picture.
        if (url.path() != pictureBase.path() + picture.name)
            continue;
        const platform::FileBytes file =
            platform::RegularFile(folder + u'/' + picture.name, kPictureSizeCeiling).readAll();
        if (!file)
            return false;
        replyWith(job, picture.contentType, file.bytes);
        return true;
    }
    return false;
}

void registerPageScheme()
{
    // The lambda runs only on the first call; C++ makes a static's initialization run once, even
    // when the first calls come from several threads.
    static const bool registered = [] {
        switchOffWebRtcUdp();
        QWebEngineUrlScheme scheme(pageSchemeName);
        scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
        // Local: pages of other schemes can neither load nor link to reader pages.
        scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::LocalScheme);
        QWebEngineUrlScheme::registerScheme(scheme);
        QWebEngineUrlScheme help(helpSchemeName);
        help.setSyntax(QWebEngineUrlScheme::Syntax::Host);
        help.setFlags(QWebEngineUrlScheme::SecureScheme);
        QWebEngineUrlScheme::registerScheme(help);
        return true;
    }();
    Q_UNUSED(registered);
}

QUrl pageUrl(const QString& token)
{
    return QUrl(QStringLiteral("%1://reader%2%3").arg(QLatin1String(pageSchemeName), pagePathPrefix, token));
}

void PageSchemeHandler::setPage(const QString& token, const QString& html)
{
    m_token = token;
    m_html = html.toUtf8();
    // The conversion reserves three bytes a character; the page is held for as long as it is shown.
    m_html.squeeze();
}

void PageSchemeHandler::setPrintPage(const QString& token, const QString& html)
{
    m_printToken = token;
    m_printHtml = html.toUtf8();
}

void PageSchemeHandler::setPictureFolder(const QString& folder)
{
    m_pictureFolder = folder;
}

void PageSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job)
{
    const QUrl url = job->requestUrl();
    const QString path = url.path();
    // Only the host "reader" is served; the page token is checked before the print token, so if
    // both were the same the page would win.
    if (url.host() == QLatin1String("reader")) {
        if (!m_token.isEmpty() && path == pagePathPrefix + m_token) {
            // The head declares gb2312 for the old pages' sake; the reply's own charset wins.
            replyWith(job, QByteArrayLiteral("text/html; charset=utf-8"), m_html);
            return;
        }
        if (!m_printToken.isEmpty() && path == pagePathPrefix + m_printToken) {
            replyWith(job, QByteArrayLiteral("text/html; charset=utf-8"), m_printHtml);
            return;
        }
        // A picture that cannot be read falls through to the not-found failure below.
        if (replyWithPagePicture(job, m_pictureFolder))
            return;
    }
    job->fail(QWebEngineUrlRequestJob::UrlNotFound);
}

} // namespace reader
