/*
 * Talks to the demo service through a network client and checks its sign-in codes, its sessions,
 * the faults it is told to produce, its routing and the avatar picture. The helpers get and post
 * start a request, wait for the reply and parse its body as JSON, while start hands back the
 * pending reply for the tests of dropped and held ones. The tests pass no session themselves: what
 * a request is answered depends on the sign-ins before it, so the order of calls matters.
 */
#include "demo/DemoService.h"
#include "platform/Digest.h"
#include "support/Testing.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

using namespace demo;

namespace {

const QString accountInfo = "/mapi/v1/user-center/account-info";

class DemoServiceTest : public testing::Test {
protected:
    // Returns before the reply has arrived. Qt makes the reply a child of the client, which
    // deletes it when the test ends.
    QNetworkReply* start(const QString& path) { return client.get(QNetworkRequest(service.url(path))); }

    static QByteArray bodyOf(QNetworkReply* reply)
    {
        // If the wait runs out, the expectation fails and whatever has arrived so far is returned.
        // Reading empties the reply, so its body can be had once.
        EXPECT_TRUE(waitUntil([&] { return reply->isFinished(); }));
        return reply->readAll();
    }

    Json get(const QString& path) { return Json::parse(bodyOf(start(path))); }

    Json post(const QString& path, const QString& form)
    {
        QNetworkRequest request(service.url(path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        return Json::parse(bodyOf(client.post(request, form.toUtf8())));
    }

    Json signIn(const Login& login)
    {
        // The password travels as its MD5 digest. The form is joined without escaping, so a name
        // with "&" or "+" in it would arrive as something else.
        return post("/v1/user/user-session", QString("account=") + login.name + "&pass=" + digest::md5(login.password));
    }

    QString currentChild() { return get(accountInfo)["data"]["candidateDetail"]["name"].text(); }

    // Declared before the client and therefore destroyed after it, so open replies are gone before
    // the service is.
    DemoService service;
    QNetworkAccessManager client;
};

TEST_F(DemoServiceTest, AnswersEachKindOfAccount)
{
    EXPECT_EQ(signIn({sample::parent.name, "wrong", ""})["code"].integer(), code::wrongPassword);
    EXPECT_EQ(signIn({"13900000000", sample::parent.password, ""})["code"].integer(), code::unknownAccount);
    // Neither refusal above opened a session, so the account request is turned away.
    EXPECT_EQ(get(accountInfo)["code"].integer(), 3001);

    // Codes 10 and 11 still come with a user ID and a role, and the account request after them is
    // answered. Within the loop, code is the number and hides the namespace of that name.
    for (const auto& [login, code, role] : {std::tuple{sample::parent, 0, 2},
                                            {sample::withoutPhone, 10, 2},
                                            {sample::withoutChild, 11, 2},
                                            {sample::student, 0, 1}}) {
        SCOPED_TRACE(login.name);
        const Json reply = signIn(login);
        EXPECT_EQ(reply["code"].integer(), code);
        EXPECT_EQ(reply["data"]["userId"].text(), login.userId);
        EXPECT_EQ(reply["data"]["roleType"].integer(), role);
        EXPECT_EQ(get(accountInfo)["code"].integer(), 0);
    }
}

TEST_F(DemoServiceTest, ASessionKeepsItsChildAndTheNextStartsOnTheFirst)
{
    signIn(sample::parent);
    post("/v1/user/student-token", "studentId=" + service.sampleChild(1).id);
    EXPECT_EQ(currentChild(), "林晓晴");

    // A pupil who is not this parent's child. The switch is refused, and the session must stay on
    // the child chosen before.
    const QString stranger = service.schools()[0].pupils()[0].id;
    EXPECT_EQ(post("/v1/user/student-token", "studentId=" + stranger)["code"].integer(), code::refused);
    EXPECT_EQ(currentChild(), "林晓晴");

    service.expireSessions();
    EXPECT_EQ(get(accountInfo)["code"].integer(), 3001);
    signIn(sample::parent);
    EXPECT_EQ(currentChild(), "林晓宇");
}

TEST_F(DemoServiceTest, FaultsTakeTheirTurn)
{
    signIn(sample::parent);
    // The lasting change yields to the single faults, which are used up in order by matching
    // requests: the first get fails with 500, the second is dropped, the third hangs, and the
    // fourth gets the lasting change. The fault for POST takes no turn, as no POST is sent.
    service.always(accountInfo).setMember("nickname", "changed");
    service.once(accountInfo).failWith(500);
    service.once("POST " + accountInfo).failWith(501);
    service.once(accountInfo).drop();
    service.once(accountInfo).answerBytes("[1]").hang();

    EXPECT_EQ(get(accountInfo)["code"].integer(), 500);

    QNetworkReply* dropped = start(accountInfo);
    bodyOf(dropped);
    EXPECT_EQ(dropped->error(), QNetworkReply::RemoteHostClosedError);

    QNetworkReply* hanging = start(accountInfo);
    // The service must hold this request before the next one starts, or the next could take the
    // fault meant for it.
    ASSERT_TRUE(waitUntil([&] { return service.heldCount() == 1; }));
    EXPECT_EQ(get(accountInfo)["data"]["nickname"].text(), "changed");
    EXPECT_FALSE(hanging->isFinished());
    service.release();
    EXPECT_EQ(bodyOf(hanging), "[1]");
    EXPECT_EQ(service.requests(accountInfo).size(), 4);
}

TEST_F(DemoServiceTest, DecodesSegmentsAndParameters)
{
    service.forAnyone("GET /echo/:id", [](Call& call) { return ok(call["id"] + "|" + call["q"]); });
    // The path is split before it is decoded, so "a%2Fb" is one segment and fills :id with "a/b",
    // while "a/b" below is two segments and matches no route. In the query "+" is a space, "%2B" a
    // plus and "%26" an ampersand.
    EXPECT_EQ(get("/echo/a%2Fb?q=x+y%2B%26")["data"].text(), "a/b|x y+&");
    EXPECT_TRUE(get("/echo/a/b").isNull());
}

TEST_F(DemoServiceTest, ServesTheAvatarUnderItsScaledAddress)
{
    signIn(sample::parent);
    // The address in the reply is a full one; its path alone is taken, since start puts the
    // service's own address before it.
    const QString path = QUrl(get(accountInfo)["data"]["avatar"].text()).path();
    EXPECT_FALSE(QImage::fromData(bodyOf(start(path + "@base@tag=imgScale&w=100?v=1")), "PNG").isNull());
}

} // namespace
