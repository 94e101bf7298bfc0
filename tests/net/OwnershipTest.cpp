/*
 * Checks which requests still reach their callbacks when the user, the child or the session
 * changes between request and reply. The usual pattern is that a one-time fault holds a reply
 * back, the account or session changes, the reply is let go, and the Outcome shows success,
 * failure or a drop. The fault has to be set before the request is fired, and the change has to
 * wait until the service holds the reply. The recorded paths then show what was sent and in which
 * order.
 */
#include "net/KWNetworkUtil.h"
#include "net/NetTest.h"
#include "platform/Lifetime.h"

namespace {

class OwnershipTest : public NetTest {
protected:
    static constexpr KWRequestRole switching = KWRequestRole::changing(KWSessionChange::MovesToChild);

    /// Starts a switch to the second child, whose reply the service holds back.
    Outcome<> beginSwitch(demo::Fault& fault)
    {
        fault.hang();
        Outcome<> outcome;
        // The account takes the new child before the Outcome is told, so a test that sees the
        // switch succeed finds the account already moved.
        const auto adopt = [this, success = outcome.success()] {
            account().setStudentId(secondChild);
            success();
        };
        KWRequest::post(tokenPath, {{"studentId", secondChild}}, adopt, outcome.failure(), switching);
        waitUntilHeld(tokenPath);
        return outcome;
    }

    Outcome<Json> getHeldBack()
    {
        service.once(childPath).hang();
        const auto outcome = get();
        waitUntilHeld(childPath);
        return outcome;
    }
};

TEST_F(OwnershipTest, AReplyThatOutlivesItsUserOrChildIsDroppedWithItsCookie)
{
    // The second change ends on the first child again, yet the reply must still be dropped:
    // comparing the child's id on arrival would not be enough.
    const std::function<void()> changes[]{
        [&] { account().setStudentId(secondChild); },
        [&] { switchToChild(1), switchToChild(0); },
        [&] { signIn(demo::sample::otherParent); },
        [&] { center().logout(); },
    };
    for (const auto& change : changes) {
        signIn();
        // This reply would succeed and bring a cookie if it were accepted, so a missed drop shows
        // both in the outcome and in the stored cookie.
        service.once(childPath)
            .answer({.body = R"({"code":0})", .headers = {{"Set-Cookie", "qvk-session-id=stale; Path=/"}}})
            .hang();
        const auto outcome = get();
        waitUntilHeld(childPath);
        change();
        deliverHeld(childPath);
        EXPECT_TRUE(outcome.wasDropped());
        EXPECT_NE(KWNetworkUtil::sessionCookie()["Value"], "stale");
    }
}

TEST_F(OwnershipTest, SigningInAgainAsTheSameUserAndChildDropsNothing)
{
    const auto outcome = getHeldBack();
    signIn();
    service.release();
    EXPECT_EQ(answeredChild(outcome), firstChild);
}

TEST_F(OwnershipTest, OnlyThoseWhoWaitedForADroppedReplyAreTold)
{
    // The local switching hides the fixture's role of the same name, which is why the chain below
    // spells out OwnershipTest::switching.
    QObject waiting, switching, idle;
    const QObject viewOfWaiting(&waiting);
    QList<QObject*> told;
    for (QObject* screen : {&waiting, &switching, &idle})
        whenAbandoned(screen, [&told, screen] { told << screen; });

    // This request is finished before the child changes, so idle has nothing left to lose and must
    // not be told.
    KWRequest::get(childPath, {}, whileAlive(&idle, [] {}), whileAlive(&idle, [] {}));
    settle();
    service.once(childPath).hang();
    // The guard belongs to a child object of waiting and is buried in a second lambda, yet the
    // notice has to arrive at waiting, where whenAbandoned was registered.
    const KWSuccess<> wrapped = whileAlive(&viewOfWaiting, [] { ADD_FAILURE(); });
    KWRequest::chain({KWRequest::make(VODHttpMethod::Get, childPath)}, [wrapped] { wrapped(); });
    waitUntilHeld(childPath);

    // The chain that makes the switch is not abandoned by it: its second member is sent after the
    // move and is answered for the second child.
    const Outcome<Json> afterwards;
    KWRequest::chain({KWRequest::make(
                          VODHttpMethod::Post, tokenPath, {{"studentId", secondChild}},
                          [&] { account().setStudentId(secondChild); }, {}, OwnershipTest::switching),
                      KWRequest::make(VODHttpMethod::Get, childPath, {}, afterwards.success())},
                     whileAlive(&switching, [] {}), whileAlive(&switching, [] {}));
    EXPECT_EQ(answeredChild(afterwards), secondChild);
    EXPECT_EQ(told, QList<QObject*>{&waiting});
}

TEST_F(OwnershipTest, WhatOverlapsASuccessfulSwitchIsDropped)
{
    const auto sentBefore = getHeldBack();
    const auto switching = beginSwitch(service.once(tokenPath));
    const auto firedDuring = get();
    deliverHeld(childPath);

    service.release();
    ASSERT_TRUE(switching.succeeds());
    // Settling gives a request that was wrongly let through time to reach the service before the
    // paths are compared. The list holds one childPath, that of sentBefore, so firedDuring was
    // dropped without being sent.
    settle();
    EXPECT_TRUE(sentBefore.wasDropped());
    EXPECT_TRUE(firedDuring.wasDropped());
    EXPECT_EQ(requestedPaths(), (QStringList{childPath, tokenPath}));
}

// A failure code does not prove that the service left the session where it was.
TEST_F(OwnershipTest, WhatOverlapsAFailedSwitchIsDroppedAndTheSessionBroughtBack)
{
    const auto sentBefore = getHeldBack();
    const auto switching = beginSwitch(service.once(tokenPath).failWith(10001));
    const auto firedDuring = get();
    deliverHeld(childPath);

    service.release();
    EXPECT_TRUE(switching.fails());
    EXPECT_TRUE(sentBefore.wasDropped());
    EXPECT_EQ(answeredChild(firedDuring), firstChild);
    // The first tokenPath is the failed switch, the second the return to the first child; only
    // then does the request fired during the switch go out.
    EXPECT_EQ(requestedPaths(), (QStringList{childPath, tokenPath, tokenPath, childPath}));
}

TEST_F(OwnershipTest, ASwitchWhoseReplyIsLostIsUndone)
{
    const auto overlapping = getHeldBack();
    // The service has moved the session when the reply is emptied, but adopt does not run, so the
    // account still names the first child and the next answer must be for that child.
    const auto switching = beginSwitch(service.once(tokenPath).transform([](QJsonObject& reply) { reply = {}; }));
    service.release();
    EXPECT_TRUE(switching.fails());
    EXPECT_TRUE(overlapping.fails());
    EXPECT_EQ(answeredChild(), firstChild);
}

TEST_F(OwnershipTest, ASwitchIsRepeatedOnASessionThatOvertookIt)
{
    const auto switching = beginSwitch(service.once(tokenPath));
    const Outcome<> session;
    VODFirework signingIn = KWSessionRequest::session(demo::sample::parent.name, demo::sample::parent.password);
    signingIn.fireWithSuccessBlock([success = session.success()](VODFirework&) { success(); }, {});
    // The sign-in completes while the switch's reply is still held, so the new session is in place
    // before the switch is answered.
    ASSERT_TRUE(session.succeeds());

    service.release();
    ASSERT_TRUE(switching.succeeds());
    EXPECT_EQ(answeredChild(), secondChild);
}

TEST_F(OwnershipTest, ARequestHeldForAReLoginIsDroppedUnsentWithIt)
{
    service.expireSessions();
    service.once(sessionPath).hang();
    const auto outcome = get();
    waitUntilHeld(sessionPath);

    signIn(demo::sample::otherParent);
    deliverHeld(sessionPath);
    EXPECT_TRUE(outcome.wasDropped());
    // The request that waited for the re-login is not repeated under the other parent's session.
    EXPECT_EQ(requestedPaths(), QStringList());
    EXPECT_EQ(answeredChild(), account().studentId);
}

TEST_F(OwnershipTest, ASentRequestIsDroppedWhenItsOwnerChanges)
{
    using enum KWSessionChange;
    struct Case {
        const char* name;
        KWRequestRole role;
        /// Whether it outlives a change of child, a sign-out, another parent's sign-in.
        std::array<bool, 3> outlives;
    };
    const Case cases[]{
        {"the child's", {}, {false, false, false}},
        {"the account's", KWRequestRole::ofAccount(), {true, false, false}},
        {"a sign-in", KWRequestRole::changing(Opens), {true, true, true}},
        {"a renewal", KWRequestRole::changing(Opens, true), {true, false, false}},
        {"a binding", KWRequestRole::changing(Binds), {true, false, false}},
        {"a switch", KWRequestRole::changing(MovesToChild), {true, false, false}},
    };
    // The order has to match the columns of outlives, because one index selects from both. A
    // switch with change 1, the sign-out, reads outlives[1], which is false, so its reply must be
    // dropped.
    const std::function<void()> changes[]{
        [&] { account().setStudentId(secondChild); },
        [&] { center().logout(); },
        [&] { signIn(demo::sample::otherParent); },
    };
    constexpr auto path = "/held";
    for (const Case& c : cases) {
        for (std::size_t change = 0; change < std::size(changes); ++change) {
            SCOPED_TRACE(std::string(c.name) + ", change " + std::to_string(change));
            // A fresh sign-in for each pair undoes the previous change, which may have left
            // another child, another parent or nobody signed in.
            signIn();
            service.once(path).answerData(1).hang();
            const Outcome<Json> outcome;
            KWRequest::post(path, {}, outcome.success(), outcome.failure(), c.role);
            waitUntilHeld(path);
            changes[change]();
            deliverHeld(path);
            if (c.outlives[change])
                EXPECT_TRUE(outcome.succeeds());
            else
                EXPECT_TRUE(outcome.wasDropped());
        }
    }
}

TEST_F(OwnershipTest, WhatADroppedRequestsCallbackAsksForIsDroppedUnsent)
{
    const Outcome<Json> retried;
    service.once(childPath).hang();
    // The lambda holds a copy of retried, and the original still sees the result because copies
    // share what they record.
    KWRequest::get(childPath, {}, {}, [retried](const KWNetWorkError&) {
        KWRequest::get(childPath, {}, retried.success(), retried.failure());
    });
    waitUntilHeld(childPath);
    account().setStudentId(secondChild);
    deliverHeld(childPath);
    EXPECT_TRUE(retried.wasDropped());
    settle();
    // The one request counted is the first. The retry is dropped although the account already
    // names the second child when the callback asks for it.
    EXPECT_EQ(service.requests(childPath).size(), 1);
}

} // namespace
