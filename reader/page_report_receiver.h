#pragma once
// The host end of the page channel. Each report carries the title, the window status text and the
// selection as they stood together in the page when its title changed.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

namespace reader
{

class PageReportReceiver : public QObject
{
    Q_OBJECT
  public:
    using QObject::QObject;

    /// Only reports carrying `token`, the one handed to the page the host wrote last, pass from now on.
    void expectToken(const QString& token);

    /// Where the blocks of the page written last come from: the HTML of the block with an index.
    void setBlockSource(std::function<QString(int index)> source) { m_blockSource = std::move(source); }

  public slots:
    /// Called by the page. A report from any page but the last one written is dropped.
    void report(const QString& token, const QString& title, const QString& status, const QString& selection);
    /// Called by the page once it is parsed and its channel is up. Only the last page written counts.
    void pageReady(const QString& token);
    /// Called by the page for the blocks coming into view: their HTML, in the order asked. The blocks
    /// of any page but the last one written, and indexes the source does not hold, are empty lists.
    QStringList pageBlocks(const QString& token, const QVariantList& indexes);

  signals:
    void reported(const QString& title, const QString& status, const QString& selection);
    void writtenPageReady();

  private:
    QString m_token;
    std::function<QString(int)> m_blockSource;
};

} // namespace reader
