#pragma once

#include <QDateTime>
#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

/// The source of the time and of delays. Tests install one that they move by hand.
class Clock {
public:
    virtual ~Clock() = default;

    static Clock& current();
    /// Null brings the system's clock back.
    static void install(Clock* clock);

    virtual QDateTime now() const = 0;
    /// Runs the action once after the delay, unless the context has been destroyed by then.
    virtual void after(std::chrono::milliseconds delay, QObject* context, std::function<void()> action) = 0;
};

/// A timer on the current clock. It stops when it is destroyed, and its action may stop, restart or destroy it.
class Timer {
public:
    Timer() = default;
    Q_DISABLE_COPY_MOVE(Timer)

    void start(std::chrono::milliseconds delay, std::function<void()> action);
    void startRepeating(std::chrono::milliseconds interval, std::function<void()> action);
    void stop() { pending.reset(); }
    bool isActive() const { return pending != nullptr; }

private:
    std::unique_ptr<QObject> pending;
};
