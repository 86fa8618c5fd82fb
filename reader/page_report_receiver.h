#pragma once
// The host end of the page channel. Each report carries the title, the window status text and the
// selection as they stood together in the page when its title changed.

#include <QObject>
#include <QString>

namespace reader
{

class PageReportReceiver : public QObject
{
    Q_OBJECT
  public:
    using QObject::QObject;

    /// Only reports carrying `token`, the one handed to the page the host wrote last, pass from now on.
    void expectToken(const QString& token);

  public slots:
    /// Called by the page. A report from any page but the last one written is dropped.
    void report(const QString& token, const QString& title, const QString& status, const QString& selection);
    /// Called by the page once it is parsed and its channel is up. Only the last page written counts.
    void pageReady(const QString& token);

  signals:
    void reported(const QString& title, const QString& status, const QString& selection);
    void writtenPageReady();

  private:
    QString m_token;
};

} // namespace reader
