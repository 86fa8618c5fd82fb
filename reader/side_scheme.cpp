/*
 * Serves the side window's page, picture and help files under the program's own schemes on the
 * host "side". setPage and setPicture keep their content in memory under a fresh random token and
 * return an address that holds it. requestStarted answers only a path that matches the current
 * token, so an older address fails once it has been replaced. A help request names one ".css" or
 * ".html" file, read from directly inside the folder set last.
 */
#include "reader/side_scheme.h"

#include "platform/regular_file.h"
#include "reader/page_scheme.h"

#include <QRandomGenerator>
#include <QWebEngineUrlRequestJob>

namespace reader
{

namespace
{

const QString sideHost = QStringLiteral("side");
const QString pagePath = QStringLiteral("/page/");
const QString picturePath = QStringLiteral("/picture/");
const QString helpPath = QStringLiteral("/help/");
// The help pages are a few kilobytes each.
constexpr qint64 kHelpFileCeiling = 1024 * 1024;

// An empty type marks a name the help scheme refuses, so only these two endings are ever served.
QByteArray helpContentType(const QString& name)
{
    if (name.endsWith(QStringLiteral(".css")))
        return QByteArrayLiteral("text/css; charset=utf-8");
    if (name.endsWith(QStringLiteral(".html")))
        return QByteArrayLiteral("text/html; charset=utf-8");
    return {};
}

// Two 64-bit words from the system generator, written in unpadded hex, give a token of up to 32
// characters.
QString newToken()
{
    quint64 words[2];
    QRandomGenerator::system()->fillRange(words);
    return QString::number(words[0], 16) + QString::number(words[1], 16);
}

QUrl sideUrl(const char* scheme, const QString& path)
{
    return QUrl(QStringLiteral("%1://%2%3").arg(QLatin1String(scheme), sideHost, path));
}

} // namespace

QUrl SideSchemeHandler::setPage(const QString& html)
{
    m_pageToken = newToken();
    m_page = html.toUtf8();
    return sideUrl(pageSchemeName, pagePath + m_pageToken);
}

QUrl SideSchemeHandler::setPicture(const QByteArray& bytes, const QByteArray& contentType)
{
    m_pictureToken = newToken();
    m_picture = bytes;
    m_pictureType = contentType;
    return sideUrl(pageSchemeName, picturePath + m_pictureToken);
}

QUrl SideSchemeHandler::setHelpFolder(const QString& folder, const QString& firstPage)
{
    m_helpFolder = folder;
    return sideUrl(helpSchemeName, helpPath + firstPage);
}

void SideSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job)
{
    const QUrl url = job->requestUrl();
    const QString path = url.path();
    // Any other host, or any query, fails even when the path would match.
    if (url.host() != sideHost || url.hasQuery()) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    if (url.scheme() == QLatin1String(helpSchemeName)) {
        const QString name = path.mid(helpPath.size());
        // Refusing a slash keeps the name to one file directly in the folder; for example
        // "/help/a/b.html" gives the name "a/b.html", which is refused.
        if (!m_helpFolder.isEmpty() && path.startsWith(helpPath) && !name.contains(u'/') &&
            !helpContentType(name).isEmpty()) {
            const platform::FileBytes file =
                platform::RegularFile(m_helpFolder + u'/' + name, kHelpFileCeiling, m_helpFolder).readAll();
            if (file) {
                replyWith(job, helpContentType(name), file.bytes);
                return;
            }
        }
    } else if (!m_pageToken.isEmpty() && path == pagePath + m_pageToken) {
        replyWith(job, QByteArrayLiteral("text/html; charset=utf-8"), m_page);
        return;
    } else if (!m_pictureToken.isEmpty() && path == picturePath + m_pictureToken) {
        replyWith(job, m_pictureType, m_picture);
        return;
    }
    // Every request not answered above fails as not found, a help file that could not be read
    // included.
    job->fail(QWebEngineUrlRequestJob::UrlNotFound);
}

} // namespace reader
