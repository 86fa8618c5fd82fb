#pragma once
// The big-file viewer's reads, on a thread of their own: the file's index and its pages. The window asks
// and is answered by signals, so neither a file of one line of gigabytes nor a slow disk stops it. A newer
// question cancels the one being answered, and the window going away never waits for the thread: the
// thread finishes the piece it is reading, sees that it is no longer wanted, and ends by itself.

#include "reader/big_file_pages.h"

#include <QObject>
#include <memory>

namespace reader
{

class BigFileReader : public QObject
{
    Q_OBJECT
  public:
    explicit BigFileReader(QObject* parent = nullptr);
    /// Tells the thread to stop; does not wait for it.
    ~BigFileReader() override;

    /// Shows the opened file from now on: indexes it, or keeps the index when it is the file indexed last,
    /// unchanged. loaded() answers; pages asked for before it are dropped.
    void load(std::shared_ptr<const platform::RegularFile> file);
    /// Builds the page at top of the file loaded last; pageReady() answers unless a newer page or load is
    /// asked for first, or the page keeps its text.
    void requestPage(qint64 top);

  signals:
    /// The file asked for last is indexed (lineCount lines), or could not be read (ok false).
    void loaded(bool ok, qint64 lineCount);
    void pageReady(qint64 top, const reader::BigFilePages::Page& page);

  private:
    struct Channel;
    class Thread;
    std::shared_ptr<Channel> m_channel;
    quint64 m_generation = 0;
};

} // namespace reader
