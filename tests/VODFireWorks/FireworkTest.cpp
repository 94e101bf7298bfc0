/*
 * Fires HTTP requests at the demo service, or at a small TLS server, and checks what is sent and
 * which block runs. A single request goes through outcomeOf, while chains and joins are built from
 * member, whose blocks note in events how many requests the service had received by then. That
 * number tells requests sent one by one from requests sent together. The host is shared by the
 * whole process and outlives each test, so the constructor points it at the test's own service.
 */
#include "VODFireWorks/VODChainFirework.h"
#include "VODFireWorks/VODFireworkHost.h"
#include "VODFireWorks/VODJoinFirework.h"
#include "VODFireWorks/VODJsonClient.h"
#include "demo/DemoService.h"
#include "support/Testing.h"

#include <QFile>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QTemporaryDir>
#include <QTimer>

namespace {

class FireworkTest : public testing::Test {
protected:
    FireworkTest()
    {
        host.baseURL = service.url();
        // The reply carries the rest of the path, so a test can tell from the data which member
        // answered.
        for (const QString method : {"GET", "POST", "HEAD", "PUT", "DELETE", "PATCH"})
            service.forAnyone(method + " /echo/*rest", [](demo::Call& call) { return demo::ok(call["rest"]); });
    }

    /// Fires the request, and answers the block that ran.
    QString outcomeOf(VODFirework firework)
    {
        // Blocks add to the text instead of replacing it, so two blocks that run before the wait
        // ends show up as a wrong outcome.
        QString outcome;
        firework.fireWithSuccessBlock([&](VODFirework&) { outcome += "success"; },
                                      [&](VODFirework&) { outcome += "failure"; });
        // Blocks must run later, from the event loop, even when a request fails before it is sent.
        EXPECT_EQ(outcome, "") << "a block ran before firing returned";
        EXPECT_TRUE(waitUntil([&] { return !outcome.isEmpty(); }));
        return outcome;
    }

    VODFirework member(const QString& name, bool breaksChain = false)
    {
        // The blocks outlive this call, so they hold the name by value.
        VODFirework firework("/echo/" + name);
        firework.setSuccessBlock(
            [=, this](VODFirework& finished) {
                events << QString("%1 of %2 sent").arg(name).arg(service.requests().size());
                if (breaksChain)
                    finished.breakChain();
            },
            [=, this](VODFirework&) { events << name + " failed"; });
        return firework;
    }

    /// Returns when the chain has let go of its blocks.
    void runChain(const QList<VODFirework>& members)
    {
        // Each block holds a copy of this pointer, and the count is back at 1 when both blocks
        // have been destroyed. This also ends the wait for a broken chain, which runs neither of
        // them.
        const auto held = std::make_shared<int>();
        // The chain is a temporary and is gone after this statement, so the work under way cannot
        // depend on this object.
        VODChainFirework(members).fireWithSuccessBlock(
            [this, held](const VODChainFirework& chain) {
                events << "chain began with " + chain.fireworkArr().first().responseJSONObject()["data"].text();
            },
            [this, held](const VODChainFirework&, const VODFirework& failed) {
                events << "chain failed at " + failed.relativeUrl;
            });
        ASSERT_TRUE(waitUntil([&] { return held.use_count() == 1; }));
    }

    demo::DemoService service;
    VODFireworkHost& host = VODFireworkHost::sharedHost();
    QStringList events;
};

TEST_F(FireworkTest, ParametersTravelUnharmedInTheQueryOrTheBody)
{
    // The values are ones that easily get damaged: 9007199254740993 is 2^53 + 1, which a double
    // cannot hold, 1e6 must not go out in exponent form, and the text has characters with a
    // meaning of their own in a query.
    const QVariantMap parameters{{"ids", QStringList{"1", "2"}},
                                 {"id", 9007199254740993LL},
                                 {"pass", "a+b &=%#密"},
                                 {"score", 612.5},
                                 {"total", 1e6}};
    const QByteArray encoded = "id=9007199254740993&ids%5B%5D=1&ids%5B%5D=2&pass=a%2Bb%20%26%3D%25%23%E5%AF%86"
                               "&score=612.5&total=1000000";
    // GET and HEAD carry the parameters in the query, the others in the body, DELETE included.
    const std::tuple<int, QByteArray, bool> cases[]{{1, "GET", true},  {2, "POST", false},   {3, "HEAD", true},
                                                    {4, "PUT", false}, {5, "DELETE", false}, {6, "PATCH", false}};
    for (const auto& [code, method, inQuery] : cases) {
        // The outcome is not checked; the call serves to wait until the request is over.
        outcomeOf({"/echo/x", parameters, VODHttpMethod(code)});
        const demo::Request request = service.lastRequest();
        EXPECT_EQ(request.method, method);
        EXPECT_EQ(request.target, inQuery ? "/echo/x?" + encoded : QByteArray("/echo/x"));
        EXPECT_EQ(request.body, inQuery ? QByteArray() : encoded);
        // The server must read the same text back, wherever it travelled.
        EXPECT_EQ(request["pass"], "a+b &=%#密");
    }
}

TEST_F(FireworkTest, AddressesThatLeaveTheServiceFailWithoutARequest)
{
    // Each path has a dot segment, the last one percent-encoded, which could resolve to an address
    // outside the one asked for.
    for (const char* path : {"/echo/../v1/user", "/echo/.", "/echo/%2E%2E/x"})
        EXPECT_EQ(outcomeOf(VODFirework(path)), "failure") << path;
    EXPECT_TRUE(service.requests().isEmpty());

    // With this base the path would name a Qt resource instead of something on a server.
    host.baseURL = "qrc:";
    EXPECT_EQ(outcomeOf(VODFirework("/data/RegionList.json")), "failure");
}

TEST_F(FireworkTest, AStalledTransferFails)
{
    // This is a local copy, so the shorter time-out counts only once it has been set on the
    // transport.
    VODReplyBudget budget = host.transport().budget();
    budget.stallTimeout = 50ms;
    host.transport().setBudget(budget);
    service.always("/echo/x").hang();
    EXPECT_EQ(outcomeOf(VODFirework("/echo/x")), "failure");
}

TEST_F(FireworkTest, AServerIsRefusedUntilItsCertificateIsTrusted)
{
    const QTemporaryDir folder;
    ASSERT_EQ(
        QProcess::execute("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                                      "-subj", "/CN=localhost", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                                      folder.filePath("key"), "-out", folder.filePath("certificate")}),
        0);
    QFile key(folder.filePath("key"));
    ASSERT_TRUE(key.open(QFile::ReadOnly));
    const QSslCertificate certificate = QSslCertificate::fromPath(folder.filePath("certificate")).value(0);
    QSslConfiguration identity = QSslConfiguration::defaultConfiguration();
    identity.setLocalCertificate(certificate);
    identity.setPrivateKey(QSslKey(&key, QSsl::Ec));
    // The server asks for no certificate from the client.
    identity.setPeerVerifyMode(QSslSocket::VerifyNone);

    QSslServer server;
    server.setSslConfiguration(identity);
    QObject::connect(&server, &QSslServer::pendingConnectionAvailable, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        // Answers as soon as anything arrives, without reading it. The two bytes of body are an
        // empty JSON object, enough for a success.
        QObject::connect(socket, &QTcpSocket::readyRead,
                         [socket] { socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}"); });
    });
    // No port is given, so the system picks a free one, which the base address then takes from the
    // server.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    host.baseURL = "https://127.0.0.1:" + QString::number(server.serverPort());
    // The certificate is signed by itself and not yet among the trusted ones, so the handshake
    // must fail.
    EXPECT_EQ(outcomeOf(VODFirework("/")), "failure");

    QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    trusting.addCaCertificate(certificate);
    QSslConfiguration::setDefaultConfiguration(trusting);
    // Without this the second request could reuse what the transport kept from before the
    // certificate was added.
    host.transport().clearConnectionCache();
    EXPECT_EQ(outcomeOf(VODFirework("/")), "success");
}

TEST_F(FireworkTest, AChainSendsEachMemberAfterTheBlockOfTheOneBefore)
{
    runChain({member("a"), member("b")});
    // One request sent when the block of a runs means that b was still waiting. The chain's own
    // block comes last.
    EXPECT_EQ(events, (QStringList{"a of 1 sent", "b of 2 sent", "chain began with a"}));
}

TEST_F(FireworkTest, AFailureOrABreakEndsAChain)
{
    service.once("/echo/b").answerBytes("<html>", 502);
    runChain({member("a"), member("b"), member("never")});
    runChain({member("c", true), member("never")});
    // The first chain sent a and b, so c is the third request. The broken chain adds no event of
    // its own, neither success nor failure.
    EXPECT_EQ(events, (QStringList{"a of 1 sent", "b failed", "chain failed at /echo/b", "c of 3 sent"}));
    EXPECT_TRUE(service.requests("/echo/never").isEmpty());
}

/// Gives up the requests for one path, as the application's adapter does when the child changes.
struct DroppingAdapter : VODRequestAdapter {
    // Completes once for each request, and later in both cases: through the host's reply, or from
    // the event loop for a dropped one.
    void perform(const VODRequest& request, Completion completion) override
    {
        if (request.relativeUrl != droppedPath)
            return VODFireworkHost::sharedHost().send(request, [completion](const VODResponse& response) {
                // The HTTP status plays no part; a reply fails by a transport error or by a body
                // that gives no JSON.
                completion(response.transportError.isEmpty() && !response.json.isNull(), response);
            });
        QTimer::singleShot(0, [completion] { completion(false, {.isDropped = true}); });
    }
    QString droppedPath;
};

TEST_F(FireworkTest, AJoinSendsItsMembersTogetherAndTellsOnceAllHaveAnswered)
{
    const auto runJoin = [this](QList<VODFirework> members) {
        // Works as in runChain: the wait ends when the join has let go of both its blocks.
        const auto held = std::make_shared<int>();
        VODJoinFirework(std::move(members))
            .fireWithSuccessBlock(
                [this, held](const VODJoinFirework& join) {
                    events << "join with " + join.fireworkArr().last().responseJSONObject()["data"].text();
                },
                [this, held](const VODJoinFirework&, const VODFirework& failed) {
                    events << "join failed at " + failed.relativeUrl;
                });
        ASSERT_TRUE(waitUntil([&] { return held.use_count() == 1; }));
    };
    const auto mayFail = [this](const QString& name) {
        VODFirework firework = member(name);
        firework.allowFailure();
        return firework;
    };

    service.once("/echo/a").hang();
    // Queued beforehand because runJoin does not return until the join is over. It runs inside
    // that wait and lets a go only after b has been noted, so b surely finishes first.
    QTimer::singleShot(0, [this] {
        std::ignore = waitUntil([this] { return service.heldCount() > 0 && events.size() == 1; });
        service.release();
    });
    runJoin({member("a"), member("b")});
    // Both members see two requests, so they were sent together, and the join waited for a
    // although b had long finished.
    EXPECT_EQ(events, (QStringList{"b of 2 sent", "a of 2 sent", "join with b"}));

    // A member that may fail does not spoil the join with its 502, but it does when it is dropped.
    // In the last case c fails and d is dropped, and the join names d although c comes first.
    const struct {
        QList<VODFirework> members;
        QString dropped;
        QString outcome;
    } cases[]{
        {{mayFail("c"), member("d")}, "", "join with d"},
        {{mayFail("c"), member("d")}, "/echo/c", "join failed at /echo/c"},
        {{member("c"), member("d")}, "/echo/d", "join failed at /echo/d"},
    };
    // Set for good and not once, since each case that does not drop c asks for it again.
    service.always("/echo/c").answerBytes("<html>", 502);
    DroppingAdapter adapter;
    // The host keeps only a pointer to this local adapter, so it has to be cleared before the test
    // ends.
    host.adapter = &adapter;
    for (const auto& [members, dropped, outcome] : cases) {
        events.clear();
        adapter.droppedPath = dropped;
        runJoin(members);
        EXPECT_EQ(events.last(), outcome) << dropped.toStdString();
        // Failed and dropped members run their own blocks too: two events from the members and one
        // from the join.
        EXPECT_EQ(events.size(), 3) << "each member's block, then the join's";
    }
    host.adapter = nullptr;
}

TEST_F(FireworkTest, TheJsonClientSendsJsonAndNoneOfTheHostsCookies)
{
    service.once("/echo/x").answer({.body = "{}", .headers = {{"Set-Cookie", "secret=1; Path=/"}}});
    outcomeOf(VODFirework("/echo/x"));
    // The first request receives the cookie, and this one sends it back.
    outcomeOf(VODFirework("/echo/x"));
    // Proves that the host does hold a cookie; without that, the check for an empty Cookie header
    // below would mean nothing.
    ASSERT_EQ(service.lastRequest().cookie("secret"), "1");

    const auto success = [this](const Json& reply) { events << reply["data"].text(); };
    // A failure without a description is noted as "?", so the last comparison also requires one.
    const auto failure = [this](const QString& description) { events << (description.isEmpty() ? "?" : "failure"); };
    VODJsonClient& client = VODJsonClient::jsonManager();

    client.POST(service.url("/echo/post"), {{"ids", QVariantList{1, 2}}}, success, failure);
    ASSERT_TRUE(waitUntil([&] { return events.size() == 1; }));
    EXPECT_EQ(service.lastRequest().body, R"({"ids":[1,2]})");
    EXPECT_EQ(service.lastRequest().header("Content-Type"), "application/json");
    EXPECT_EQ(service.lastRequest().header("Cookie"), "");

    // Arrives whole but cannot be parsed, which has to reach the failure block.
    service.once("/echo/get").answerBytes("not JSON");
    client.GET(service.url("/echo/get"), {{"uid", "a&b"}}, success, failure);
    ASSERT_TRUE(waitUntil([&] { return events.size() == 2; }));
    // An unescaped ampersand would have cut the value down to "a".
    EXPECT_EQ(service.lastRequest()["uid"], "a&b");
    EXPECT_EQ(events, (QStringList{"post", "failure"}));
}

} // namespace
