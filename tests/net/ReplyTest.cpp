/*
 * Checks how a reply becomes a success or an error, which text an error shows, and how ids and
 * parameters travel in a request. Most cases replace the service's answer to childPath for one
 * request and read the Outcome.
 */
#include "net/KWHttpUtility.h"
#include "net/NetTest.h"

namespace {

using ReplyTest = NetTest;

constexpr auto serverTrouble = "服务器吓cry了！呆会儿试试吧";

TEST_F(ReplyTest, OnlyTheThreeSuccessCodesSucceed)
{
    // The last entry sends the code as a JSON string, which counts like the number 0.
    for (const QByteArray code : {"0", "9999", "9928", "\"0\""}) {
        service.once(childPath).answerBytes(R"({"data":7,"code":)" + code + "}");
        EXPECT_EQ(answeredChild(), "7") << code.data();
    }

    service.once(childPath).failWith(10001, "试卷尚未发布", 5);
    const auto refused = get();
    ASSERT_TRUE(refused.fails());
    EXPECT_EQ(refused.error().errorCode, 10001);
    EXPECT_EQ(refused.error().msg, "试卷尚未发布");
    EXPECT_EQ(refused.error().data, json("5"));
}

TEST_F(ReplyTest, AnythingButAnEnvelopeFailsWithoutACode)
{
    // The last row shows that the HTTP status counts too: a body with code 0 still fails when it
    // arrives with status 500.
    const std::pair<QByteArray, int> replies[]{
        {"", 200},
        {"<html>", 200},
        {"[0]", 200},
        {"0", 200},
        {R"({"data":1})", 200},
        {"{", 200},
        {R"({"code":null})", 200},
        {R"({"code":false})", 200},
        {"<html>", 502},
        {R"({"code":0})", 500},
    };
    for (const auto& [body, status] : replies) {
        service.once(childPath).answerBytes(body, status);
        const auto outcome = get();
        ASSERT_TRUE(outcome.fails()) << body.data();
        EXPECT_EQ(outcome.error().errorCode, std::nullopt) << body.data();
    }

    service.always(childPath).drop();
    EXPECT_TRUE(get().fails());
}

TEST_F(ReplyTest, AnErrorsTextComesFromTheNetworkStateTheTableOrTheService)
{
    // Without a code the network state decides and "local" is not shown. Code 11 has its own text
    // even when the network is not reachable, and the service's "sent" appears only for 10000.
    const std::tuple<KWNetWorkError, NetworkState, QString> cases[]{
        {{.msg = "local"}, NetworkState::Unknown, "请检查网络"},
        {{.msg = "local"}, NetworkState::NotReachable, "请检查网络"},
        {{.msg = "local"}, NetworkState::Cellular, serverTrouble},
        {{.errorCode = 11, .msg = "sent"}, NetworkState::NotReachable, "请先绑定孩子"},
        {{.errorCode = 9999, .msg = "sent"}, NetworkState::WiFi, serverTrouble},
        {{.errorCode = 10000, .msg = "sent"}, NetworkState::WiFi, "sent"},
        {{.errorCode = 10000}, NetworkState::WiFi, serverTrouble},
    };
    for (const auto& [error, state, text] : cases) {
        center().networkState = state;
        EXPECT_EQ(error.localizedDescription(), text);
    }
}

TEST_F(ReplyTest, AnIdStaysOneSegmentOfThePath)
{
    EXPECT_TRUE(get("/teachers/" + KWRequest::segment("../a b?c#%41") + "/x").fails());
    // The percent sign is escaped as well, so %41 travels as %2541 and cannot turn into an A.
    EXPECT_EQ(service.lastRequest().target, "/teachers/..%2Fa%20b%3Fc%23%2541/x");

    // Dots need no escaping, yet a segment of one or two dots would be resolved as a step within
    // the path. Such requests fail before anything is sent.
    service.clearRequests();
    EXPECT_TRUE(get("/teachers/" + KWRequest::segment("..") + childPath).fails());
    EXPECT_TRUE(get(childPath + ("/" + KWRequest::segment("."))).fails());
    EXPECT_TRUE(service.requests().isEmpty());
}

TEST_F(ReplyTest, TheHttpUtilityHandsOverTheWholeReplyAlsoAfterAReLogin)
{
    service.expireSessions();
    const Outcome<Json> outcome;
    KWHttpUtility::GET(childPath, {{"examId", 3}}, outcome.success(), outcome.failure());
    ASSERT_TRUE(outcome.succeeds());
    EXPECT_EQ(outcome.value()["data"].text(), firstChild);
    // The last request is the repeat after the re-login, so this shows that the parameters are
    // sent again.
    EXPECT_EQ(service.lastRequest()["examId"], "3");
}

} // namespace
