#pragma once
// The side window's content comes only through the program's own schemes: the side page written last
// and the picture asked for last, each under an address that is new for every request, and the files of
// the help folder shown last. Nothing else is served, so a page or picture can reach no other file.

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QWebEngineUrlSchemeHandler>

namespace reader
{

class SideSchemeHandler : public QWebEngineUrlSchemeHandler
{
  public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    /// Serves `html` as the side page from now on and returns its address; the page before is gone.
    QUrl setPage(const QString& html);

    /// Serves a picture's bytes (already read and checked) with its content type from now on and
    /// returns its address; the picture before is gone.
    QUrl setPicture(const QByteArray& bytes, const QByteArray& contentType);

    /// Serves the pages and style sheets of a help folder of the program from now on, under the help
    /// scheme, so its pages can load their style and link to each other, and returns the address of
    /// `firstPage`. Only regular files directly inside the folder are served.
    QUrl setHelpFolder(const QString& folder, const QString& firstPage);

    void requestStarted(QWebEngineUrlRequestJob* job) override;

  private:
    QString m_pageToken;
    QByteArray m_page;
    QString m_pictureToken;
    QByteArray m_picture;
    QByteArray m_pictureType;
    QString m_helpFolder;
};

} // namespace reader
