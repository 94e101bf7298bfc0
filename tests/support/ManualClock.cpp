#include "support/ManualClock.h"

ManualClock::ManualClock(const QDateTime& start)
    : time(start)
{
    install(this);
}

ManualClock::~ManualClock()
{
    install(nullptr);
}

void ManualClock::after(std::chrono::milliseconds delay, QObject* context, std::function<void()> action)
{
    pending.emplace(time.addMSecs(delay.count()), Pending{context, std::move(action)});
}

void ManualClock::advance(std::chrono::milliseconds span)
{
    const QDateTime end = time.addMSecs(span.count());
    while (!pending.empty() && pending.begin()->first <= end) {
        const auto due = pending.extract(pending.begin());
        time = due.key();
        if (due.mapped().context)
            due.mapped().action();
    }
    time = end;
}
