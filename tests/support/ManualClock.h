#pragma once

#include "platform/Clock.h"

#include <QPointer>

#include <map>

/// The current clock for as long as it lives. Time passes only when a test says so.
class ManualClock : public Clock {
public:
    explicit ManualClock(const QDateTime& start = QDateTime::currentDateTime());
    ~ManualClock() override;
    Q_DISABLE_COPY_MOVE(ManualClock)

    QDateTime now() const override { return time; }
    void after(std::chrono::milliseconds delay, QObject* context, std::function<void()> action) override;

    /// Runs every action that falls due on the way, each at its own time.
    void advance(std::chrono::milliseconds span);

private:
    struct Pending {
        QPointer<QObject> context;
        std::function<void()> action;
    };

    QDateTime time;
    std::multimap<QDateTime, Pending> pending;
};
