#pragma once
// The menu command timer: a chosen menu item runs its command one short tick later, after the click
// handlers have returned and the closed lists have been repainted. A second choice before the tick replaces
// the first.

#include <QObject>
#include <QString>
#include <functional>

class QTimer;

namespace shell
{

class MenuCommandTimer : public QObject
{
  public:
    static constexpr int kIntervalMs = 30;

    explicit MenuCommandTimer(std::function<void(int)> runCommand, QObject* parent = nullptr);

    /// Keeps the index as pendingIndex() and (re)starts the one-shot tick.
    void schedule(int index);
    /// The index waiting for the tick, as decimal text.
    const QString& pendingIndex() const { return pendingIndex_; }
    bool isActive() const;

  private:
    void tick();

    std::function<void(int)> runCommand_;
    QTimer* timer_;
    QString pendingIndex_;
};

} // namespace shell
