#include "platform/LaunchHold.h"
#include "support/Testing.h"

#include <QObject>

namespace {

using testing::ElementsAre;

/// Held work that holds the launch again keeps the work after it held, in its order and ahead of what comes
/// meanwhile; `releaseAfter` runs its own work first, with whatever that asks for at once, then the rest.
TEST(LaunchHold, WorkThatHoldsAgainKeepsTheRestHeldUntilItsOwnWorkHasRun)
{
    const QObject context;
    QStringList ran;
    const auto note = [&](const QString& name) { return [&ran, name] { ran.append(name); }; };
    launchHold::begin();
    launchHold::whenReleased(&context, note("first"));
    launchHold::whenReleased(&context, [&] {
        ran.append("holding again");
        launchHold::begin();
    });
    launchHold::whenReleased(&context, note("after it"));
    launchHold::release();
    EXPECT_THAT(ran, ElementsAre("first", "holding again"));
    EXPECT_TRUE(launchHold::isHolding());

    launchHold::whenReleased(&context, note("asked meanwhile"));
    launchHold::releaseAfter([&] {
        ran.append("its own work");
        launchHold::whenReleased(&context, note("asked by it"));
    });
    EXPECT_THAT(ran,
                ElementsAre("first", "holding again", "its own work", "asked by it", "after it", "asked meanwhile"));
    EXPECT_FALSE(launchHold::isHolding());

    // Once released, its work runs at once, and nothing runs twice.
    launchHold::releaseAfter(note("later"));
    launchHold::release();
    EXPECT_EQ(ran.size(), 7);
    EXPECT_EQ(ran.last(), "later");
}

} // namespace
