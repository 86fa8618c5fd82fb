/*
 * Delays each chosen menu command by one single-shot tick: schedule stores the index and restarts
 * the timer, and the tick runs the command under a guard.
 */
#include "shell/menu_command_timer.h"

#include "platform/guarded_steps.h"

#include <QTimer>

namespace shell
{

MenuCommandTimer::MenuCommandTimer(std::function<void(int)> runCommand, QObject* parent)
    : QObject(parent), runCommand_(std::move(runCommand)), timer_(new QTimer(this))
{
    timer_->setSingleShot(true);
    timer_->setInterval(kIntervalMs);
    connect(timer_, &QTimer::timeout, this, [this] { tick(); });
}

void MenuCommandTimer::schedule(int index)
{
    pendingIndex_ = QString::number(index);
    // Restarting an active timer drops the earlier wait, so only the latest index runs.
    timer_->start();
}

bool MenuCommandTimer::isActive() const
{
    return timer_->isActive();
}

void MenuCommandTimer::tick()
{
    const int index = pendingIndex_.toInt();
    platform::runGuarded([&] { runCommand_(index); });
}

} // namespace shell
