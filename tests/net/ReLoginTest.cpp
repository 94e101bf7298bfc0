/*
 * Follows a request through an expired session: the service refuses it, one sign-in renews the
 * session, a switch returns to the chosen child where needed, and the request is repeated. Faults
 * on sessionPath and tokenPath interrupt that sequence at its separate steps. Since callers see
 * only the final outcome, the tests compare the recorded paths to prove which steps ran, and clear
 * them where a second phase begins.
 */
#include "net/NetTest.h"
#include "platform/NotificationCenter.h"

namespace {

using ReLoginTest = NetTest;

TEST_F(ReLoginTest, RequestsInFlightShareOneReLogin)
{
    const auto formerCookie = account().cookieProperty;
    // Set to false so that the true expected at the end can only come from the re-login.
    account().isAllowRank = false;
    service.expireSessions();
    service.once(childPath).hang();
    // This request goes out on the expired session, but its refusal is delivered only after the
    // others have renewed it. It must then be repeated on the new session without a second
    // sign-in.
    const auto late = get();
    waitUntilHeld(childPath);

    service.once(sessionPath).hang();
    const std::array outcomes{get(), get(), get()};
    waitUntilHeld(sessionPath);
    const auto firedMeanwhile = get();
    service.release(sessionPath);
    for (const auto& outcome : outcomes)
        EXPECT_EQ(answeredChild(outcome), firstChild);
    EXPECT_EQ(answeredChild(firedMeanwhile), firstChild);

    service.release(childPath);
    EXPECT_EQ(answeredChild(late), firstChild);

    ASSERT_EQ(service.requests(sessionPath).size(), 1);
    EXPECT_EQ(service.lastRequest(sessionPath)["account"], demo::sample::parent.name);
    // The renewed session already serves the first child, so no switch is needed.
    EXPECT_TRUE(service.requests(tokenPath).isEmpty());
    EXPECT_NE(account().cookieProperty, formerCookie);
    EXPECT_TRUE(account().isAllowRank);
}

TEST_F(ReLoginTest, ARequestIsRepeatedOnlyOnce)
{
    // The 3004 starts a re-login and a repeat. The repeat meets 3001, which also stands for a lost
    // session but is now passed to the caller instead of starting another round.
    service.once(childPath).failWith(3004);
    service.always(childPath).failWith(3001);
    const auto outcome = get();
    ASSERT_TRUE(outcome.fails());
    EXPECT_EQ(outcome.error().errorCode, 3001);
    EXPECT_EQ(requestedPaths(), (QStringList{childPath, sessionPath, childPath}));
}

TEST_F(ReLoginTest, AFailedReLoginFailsTheRequestWithItsErrorAndLeavesTheSessionUnknown)
{
    service.expireSessions();
    // Once a re-login has failed, the next child's request first brings the session back to the child.
    const std::pair<int, QStringList> attempts[]{
        {10001, {childPath, sessionPath}}, {3001, {tokenPath, sessionPath}}, {9000, {tokenPath, sessionPath}}};
    // Even a re-login refused with 3001 does not start another one: sessionPath appears once in
    // each list.
    for (const auto& [code, paths] : attempts) {
        service.clearRequests();
        service.once(sessionPath).failWith(code);
        const auto outcome = get();
        ASSERT_TRUE(outcome.fails());
        EXPECT_EQ(outcome.error().errorCode, code);
        EXPECT_EQ(requestedPaths(), paths);
    }
    EXPECT_EQ(answeredChild(), firstChild);
}

TEST_F(ReLoginTest, AfterASignOutThereIsNeitherSessionNorReLogin)
{
    center().logout();
    const auto outcome = get();
    ASSERT_TRUE(outcome.fails());
    EXPECT_EQ(outcome.error().errorCode, 3001);
    EXPECT_EQ(requestedPaths(), QStringList{childPath});
}

TEST_F(ReLoginTest, TheNewSessionReturnsToTheChosenChildUnnoticed)
{
    switchToChild(1);
    KWAccount before = account();
    int notifications = 0;
    QObject observer;
    // Connected after the switch to the second child, so that only what the re-login posts is
    // counted.
    QObject::connect(&NotificationCenter::defaultCenter(), &NotificationCenter::posted, &observer,
                     [&] { ++notifications; });
    service.expireSessions();
    service.clearRequests();

    EXPECT_EQ(answeredChild(), secondChild);
    EXPECT_EQ(requestedPaths(), (QStringList{childPath, sessionPath, tokenPath, childPath}));
    // The cookie and isAllowRank are the two values a re-login may change; with them evened out,
    // any other difference fails the comparison.
    before.cookieProperty = account().cookieProperty;
    before.isAllowRank = account().isAllowRank;
    EXPECT_EQ(account(), before);
    EXPECT_EQ(center().accountPerferenceSetting()->childIndex, 1);
    EXPECT_EQ(notifications, 0);
}

TEST_F(ReLoginTest, NothingIsSentUntilTheReturnToTheChildSucceeds)
{
    switchToChild(1);
    const auto formerCookie = account().cookieProperty;
    service.expireSessions();
    // The re-login itself succeeds here; the step that fails is the switch back to the second
    // child.
    service.once(tokenPath).failWith(10002);
    const auto outcome = get();
    ASSERT_TRUE(outcome.fails());
    EXPECT_EQ(outcome.error().errorCode, 10002);
    EXPECT_EQ(account().cookieProperty, formerCookie) << "a restart would resume the default child's session";

    service.clearRequests();
    service.once(tokenPath).failWith(10002);
    EXPECT_TRUE(get().fails());
    service.expireSessions();
    EXPECT_EQ(answeredChild(), secondChild);
    EXPECT_EQ(answeredChild(), secondChild);
    // The first tokenPath fails with 10002. The second meets the expired session, so sessionPath
    // and a third tokenPath follow before childPath is sent. The last childPath goes out directly,
    // as the session is known again.
    EXPECT_EQ(requestedPaths(), (QStringList{tokenPath, tokenPath, sessionPath, tokenPath, childPath, childPath}));
}

TEST_F(ReLoginTest, AChainTakesTheRepeatedRequestsOutcomeAsItsMembers)
{
    const auto runChain = [](const Outcome<Json>& member) {
        Outcome<QList<Json>> chain;
        KWRequest::chain({KWRequest::make(VODHttpMethod::Get, childPath, {}, member.success(), member.failure()),
                          KWRequest::make(VODHttpMethod::Get, "/mapi/v1/user-center/account-info")},
                         chain.success(), chain.failure());
        return chain;
    };

    service.expireSessions();
    const Outcome<Json> member;
    const auto chain = runChain(member);
    ASSERT_TRUE(chain.succeeds());
    EXPECT_TRUE(member.succeeds());
    EXPECT_EQ(chain.value().at(0).text(), firstChild);
    EXPECT_EQ(chain.value().at(1)["phoneNumber"].text(), demo::sample::parent.name);

    service.clearRequests();
    service.once(childPath).failWith(3001);
    // One-time faults are used up in order: 3001 leads to the re-login, and the repeat then gets
    // 1. The chain ends with that code, and its second member is not sent.
    service.once(childPath).failWith(1);
    const Outcome<Json> failingMember;
    const auto failingChain = runChain(failingMember);
    ASSERT_TRUE(failingChain.fails());
    EXPECT_TRUE(failingMember.fails());
    EXPECT_EQ(failingChain.error().errorCode, 1);
    EXPECT_EQ(requestedPaths(), (QStringList{childPath, sessionPath, childPath}));
}

} // namespace
