#pragma once
// Indexes a text file on a thread of its own, so opening a file of gigabytes never stops the window. A newer
// start drops the index being made; the window that owns this never waits for the thread when it goes.

#include "reader/big_file_index.h"

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>

namespace reader
{

class BackgroundIndex : public QObject
{
  public:
    using QObject::QObject;
    ~BackgroundIndex() override;

    /// Starts indexing path; done runs on this object's thread with the index (nullopt when the file could
    /// not be read), unless a newer start or cancel() came first.
    void start(const QString& path, std::function<void(std::optional<BigFileIndex>)> done);
    /// Drops the index being made.
    void cancel();
    bool busy() const { return m_cancel != nullptr; }

  private:
    std::shared_ptr<std::atomic<bool>> m_cancel;
};

} // namespace reader
