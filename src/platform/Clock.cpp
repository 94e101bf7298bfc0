/*
 * Supplies the time and single delays from the system's clock or an installed one, and builds
 * restartable timers on them. A `Timer` owns a `pending` object as the delay's context, so
 * replacing or destroying it cancels the delay.
 */
#include "platform/Clock.h"

#include <QTimer>

namespace {

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }

    void after(std::chrono::milliseconds delay, QObject* context, std::function<void()> action) override
    {
        auto* timer = new QTimer(context);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, action = std::move(action)] {
            // The action may destroy the context, which must not take the running timer with it.
            timer->stop();
            timer->setParent(nullptr);
            timer->deleteLater();
            action();
        });
        timer->start(delay);
    }
};

Clock* installed = nullptr;

} // namespace

Clock& Clock::current()
{
    static SystemClock system;
    return installed ? *installed : system;
}

void Clock::install(Clock* clock)
{
    installed = clock;
}

void Timer::start(std::chrono::milliseconds delay, std::function<void()> action)
{
    pending = std::make_unique<QObject>();
    Clock::current().after(delay, pending.get(), [this, action = std::move(action)] {
        // Cleared before the action, so that a restart made by the action is not undone
        // afterwards.
        stop();
        action();
    });
}

void Timer::startRepeating(std::chrono::milliseconds interval, std::function<void()> action)
{
    start(interval, [=, this] {
        // Rearmed first, so that the action can still stop or destroy the timer; `this` is not
        // used after it.
        startRepeating(interval, action);
        action();
    });
}
