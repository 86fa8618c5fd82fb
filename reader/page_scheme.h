#pragma once
// Reader pages come from memory through a URL scheme of our own, since a page written as a string
// into the view stops working at 2 MB. The scheme also serves the pictures a page names.

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QWebEngineUrlSchemeHandler>

namespace reader
{

inline constexpr auto pageSchemeName = "zendrel";
/// The scheme of the help pages that ship with the program. Unlike the page scheme it is not local: a page
/// of it loads its own style sheet and links to its sibling pages as any web page does, and, as any web
/// page, it reaches no file and no page of the local scheme.
inline constexpr auto helpSchemeName = "zendrel-help";

/// Registers the page and help schemes with the web engine and switches WebRTC's UDP off. It must run before
/// the first web engine object exists: main() calls it before the QApplication; ReaderView and SideWindow
/// call it too, and later calls do nothing.
void registerPageScheme();

/// The address of the page written with `token`; the token is the last part of the path.
QUrl pageUrl(const QString& token);

/// Answers `job` with `bytes` of `contentType`.
void replyWith(QWebEngineUrlRequestJob* job, const QByteArray& contentType, const QByteArray& bytes);

/// Answers `job` when it asks for the picture "bg2.jpg" or "myabc.cur" under pagePictureBase, read from
/// `folder` as any outside file is, so that a pipe under the picture's name stops no thread; returns false,
/// leaving the job alone, when it asks for anything else or the picture cannot be read.
bool replyWithPagePicture(QWebEngineUrlRequestJob* job, const QString& folder);

/// Serves the one page the host wrote last and the pictures "bg2.jpg" and "myabc.cur" of the program
/// folder; every other address of the scheme fails as not found.
class PageSchemeHandler : public QWebEngineUrlSchemeHandler
{
  public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    /// From now on pageUrl(token) serves `html`, and the page served before is gone.
    void setPage(const QString& token, const QString& html);

    /// From now on pageUrl(token) serves `html` as a page to print, besides the page written; an empty
    /// token serves none.
    void setPrintPage(const QString& token, const QString& html);

    /// The folder the pictures are read from.
    void setPictureFolder(const QString& folder);

    void requestStarted(QWebEngineUrlRequestJob* job) override;

  private:
    QString m_token;
    QByteArray m_html;
    QString m_printToken;
    QByteArray m_printHtml;
    QString m_pictureFolder;
};

} // namespace reader
