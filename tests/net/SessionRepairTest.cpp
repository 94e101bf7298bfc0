/*
 * Checks how the gate recovers when it no longer knows which child the service's session serves,
 * and how an activation leaves a session that needs no recovery. The repair tests make the state
 * unknown or expire the session, hold back the gate's own sign-in or switch, and then let it time
 * out or drop it. The next request must repair the session again and be answered for the account's
 * child. The activation tests count requests instead: a known session must cause no further
 * sign-in or switch.
 */
#include "account/model/KWAccountCenterService.h"
#include "account/model/KWLogInAndOutService.h"
#include "demo/TextMessages.h"
#include "net/KWRequestGate.h"
#include "net/NetTest.h"

namespace {

using SessionRepairTest = NetTest;

/// Leaves the session unknown with a switch that the service made and answered with a failure code. The gate's return
/// to the child follows at once; with `hangsTheReturn` the service holds its reply back.
void failSwitchAfterTheMove(demo::DemoService& service, const QString& child, bool hangsTheReturn = false)
{
    // Only the code of the finished reply is replaced, so the service has moved to the child while
    // the application is told of a failure.
    service.once(KWSessionRequest::studentTokenPath).transform([](QJsonObject& reply) { reply["code"] = 9000; });
    // One-time faults on a path are used in the order they were set: the first meets the switch,
    // this one the return that follows it.
    if (hangsTheReturn)
        service.once(KWSessionRequest::studentTokenPath).hang();
    const Outcome<Json> outcome;
    KWRequest::post(KWSessionRequest::studentTokenPath, {{"studentId", child}}, outcome.success(), outcome.failure(),
                    KWRequestRole::changing(KWSessionChange::MovesToChild));
    EXPECT_TRUE(outcome.fails());
}

// The transport would wait a minute; the requests that wait for the gate's own step fail long before.
TEST_F(SessionRepairTest, AHangingRepairFailsTheHeldRequestsAndTheNextRequestRepairsAnew)
{
    const std::pair<const char*, QString> hangs[]{{"a return to the child", tokenPath}, {"a re-login", sessionPath}};
    for (const auto& [name, hanging] : hangs) {
        SCOPED_TRACE(name);
        signIn();
        // An expired session is noticed only when a request is refused, so the re-login starts
        // with the requests below. The return to the child is already under way when
        // failSwitchAfterTheMove is done.
        if (hanging == sessionPath) {
            service.expireSessions();
            service.once(sessionPath).hang();
        } else {
            failSwitchAfterTheMove(service, secondChild, true);
        }
        const auto child = get();
        const Outcome<Json> accounts;
        // A request of the account's role waits for the repair just as the child's does, and has
        // to fail with it.
        KWRequest::get("/v1/user/students", {}, accounts.success(), accounts.failure(), KWRequestRole::ofAccount());
        waitUntilHeld(hanging);
        EXPECT_TRUE(child.fails());
        EXPECT_TRUE(accounts.fails());
        EXPECT_EQ(KWRequestGate::shared().sessionState(), KWSessionState::unknown());

        // The late reply changes nothing, and the next request brings the session back.
        deliverHeld(hanging);
        EXPECT_EQ(answeredChild(), firstChild);
    }
}

TEST_F(SessionRepairTest, ADroppedRepairLeavesTheSessionUnknown)
{
    // The last two drops end with the sample parent signed in again. The held request must be
    // dropped all the same, because its owner was gone in between.
    const std::function<void()> drops[]{
        [&] { account().setStudentId(secondChild); },
        [&] { center().logout(), signIn(); },
        [&] { signIn(demo::sample::otherParent), signIn(); },
    };
    for (std::size_t drop = 0; drop < std::size(drops); ++drop) {
        SCOPED_TRACE("drop " + std::to_string(drop));
        signIn();
        failSwitchAfterTheMove(service, secondChild, true);
        const auto held = get();
        waitUntilHeld(tokenPath);
        drops[drop]();
        // Checked before the late reply is delivered: the drop itself has to end the restoring
        // state, or later requests would wait for a step that nobody finishes.
        EXPECT_NE(KWRequestGate::shared().sessionState().kind(), KWSessionState::Kind::Restoring);
        deliverHeld(tokenPath);
        EXPECT_TRUE(held.wasDropped());
        // Compared with the account and not with firstChild, because the first drop leaves the
        // account on the second child.
        EXPECT_EQ(answeredChild(), account().studentId);
    }
}

/// A school's account without a phone, signed in with code 10 and a code sent to a new phone.
class ActivationTest : public NetTest {
protected:
    static constexpr auto newPhone = "13912345678";

    ActivationTest()
    {
        // The base fixture has signed in the sample parent, who has to leave before the school's
        // account can sign in. That sign-in is expected to report a failure, and the requests are
        // cleared last so that the tests count only their own.
        center().logout();
        const Outcome<> login;
        KWLogInAndOutService::loginAndGetAccountInfoInChainWithLoginName(
            demo::sample::withoutPhone.name, demo::sample::withoutPhone.password, {}, login.failure(), {}, {});
        EXPECT_TRUE(login.fails());
        EXPECT_EQ(login.error().errorCode, KWReplyCode::noPhoneBound);
        settle();
        service.state<demo::TextMessages>().sendCode(newPhone);
        service.clearRequests();
    }

    QString child() { return service.accounts()[demo::sample::withoutPhone].children.first()->id; }
};

TEST_F(ActivationTest, TheChainSendsExactlyItsTwoRequestsWhateverItsRepliesSay)
{
    const std::pair<const char*, std::function<void()>> shapes[]{
        {"as the service answers", [] {}},
        {"a session reply that keeps the cookie",
         [&] {
             // This replaces the whole session reply and sets no cookie, but it still names the
             // child, from which the gate can tell whom the session serves.
             service.once(sessionPath)
                 .answerData(QJsonObject{
                     {"userId", account().userId}, {"studentId", child()}, {"studentName", "名"}, {"roleType", 2}});
         }},
        {"an activation reply without data",
         [&] { service.once("PUT /v1/user/phone").transformData([](const QJsonValue&) { return QJsonValue(); }); }},
    };
    for (const auto& [name, shape] : shapes) {
        SCOPED_TRACE(name);
        shape();
        // Each round asks for a new code, which is read back from the service's text messages
        // below.
        service.state<demo::TextMessages>().sendCode(newPhone);
        service.clearRequests();
        const Outcome<> activated, updated;
        KWAccountCenterService::activeAndUpdateInChainWithPhoneNumber(
            newPhone, service.state<demo::TextMessages>().codeFor(newPhone), activated.success(), activated.failure(),
            updated.success(), updated.failure());
        ASSERT_TRUE(activated.succeeds());
        ASSERT_TRUE(updated.succeeds());
        settle();
        EXPECT_EQ(requestedPaths(), (QStringList{"/v1/user/phone", sessionPath}));
        EXPECT_EQ(KWRequestGate::shared().sessionState(), KWSessionState::known(child()));

        service.clearRequests();
        EXPECT_EQ(answeredChild(), child());
        // A single childPath proves that the state was not merely recorded as known: the service
        // answers for the child without a switch or another sign-in.
        EXPECT_EQ(requestedPaths(), QStringList{childPath});
        // Unbinds the phone again, so that the next round starts from an account without one.
        service.accounts()[demo::sample::withoutPhone].phoneNumber.clear();
    }
}

} // namespace
