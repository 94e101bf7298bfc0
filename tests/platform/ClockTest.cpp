/*
 * Checks that timers and callbacks stop when they should: when stopped, restarted or destroyed, or
 * when their owner is gone. A manual clock replaces waiting where exact ticks matter.
 */
#include "platform/Lifetime.h"
#include "platform/NotificationCenter.h"
#include "support/ManualClock.h"
#include "support/Testing.h"

TEST(Timer, RepeatsUntilItsActionStopsItAndARestartForgetsTheEarlierAction)
{
    ManualClock clock;
    Timer timer;
    int ticks = 0;
    timer.start(1s, [] { ADD_FAILURE(); });
    timer.startRepeating(2s, [&] {
        if (++ticks == 3)
            timer.stop();
    });
    // Ticks fall at 2 s and 4 s. The third, at 6 s, stops the timer, so the long advance adds only
    // one.
    clock.advance(5s);
    EXPECT_EQ(ticks, 2);
    clock.advance(60s);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(timer.isActive());
}

TEST(Timer, MayBeDestroyedByItsOwnAction)
{
    auto timer = std::make_unique<Timer>();
    // The action destroys the timer that is running it, so the timer must not touch its own
    // members afterwards.
    timer->startRepeating(1ms, [&] { timer.reset(); });
    EXPECT_TRUE(waitUntil([&] { return !timer; }));
}

TEST(Lifetime, CallbacksAndObserversEndWithTheirOwner)
{
    auto owner = std::make_unique<QObject>();
    QStringList calls;
    const std::function<void(QString)> callback = whileAlive(owner.get(), [&](const QString& text) { calls += text; });
    NotificationCenter::observe("a", owner.get(), [&](const Json& info) { calls += info.text(); });
    for (int round = 0; round < 2; ++round) {
        callback("called");
        NotificationCenter::post("a", QJsonValue("told"));
        NotificationCenter::post("b", QJsonValue("not observed"));
        // The first round reaches both callbacks; the second runs without an owner and must add
        // nothing.
        owner.reset();
    }
    EXPECT_EQ(calls, QStringList({"called", "told"}));
}
