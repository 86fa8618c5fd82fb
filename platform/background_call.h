#pragma once
// Work that reads a file runs on a thread of its own, so that no window waits on a file: its result comes
// back to the window's thread as an event. Nothing waits for the thread either: it holds what it uses and
// deletes itself once it has finished.

#include <QObject>
#include <QThread>

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace platform
{

/// Runs work() on a thread of its own, then done(result) on receiver's thread; done never runs once receiver
/// has gone.
template <class Work, class Done> void runInBackground(QObject* receiver, Work work, Done done)
{
    using Result = std::invoke_result_t<Work&>;
    auto result = std::make_shared<std::optional<Result>>();
    QThread* thread =
        QThread::create([result, work = std::move(work)]() mutable { result->emplace(work()); });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    QObject::connect(thread, &QThread::finished, receiver,
                     [result, done = std::move(done)]() mutable { done(std::move(**result)); });
    thread->start();
}

} // namespace platform
