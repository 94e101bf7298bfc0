#pragma once

#include <QCoreApplication>
#include <QThreadPool>

/// Runs slow work on a worker, and then hands its result to `done` on the main thread. Wrap `done` in `whileAlive`
/// when it touches a screen.
template<class Work, class Done>
void inBackground(Work work, Done done)
{
    // `done` travels by pointer, so that whatever it holds is copied and destroyed on the main thread only.
    QThreadPool::globalInstance()->start(
        [work = std::move(work), done = std::make_shared<Done>(std::move(done))]() mutable {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [result = work(), done = std::move(done)] { (*done)(result); },
                Qt::QueuedConnection);
        });
}
