/*
 * Checks that requests to the service go only over https or to this machine, and that redirects do
 * not lead them to another origin. RecordingProxy stands in for the outside world: it keeps what
 * it receives, so an empty record proves that nothing left. Cleartext points the service at a
 * remote http address and expects refusals, while Redirect uses the local demo and scripts its
 * Location headers. Both set the process-wide proxy in the constructor and reset it in the
 * destructor. Two tables at the end pin down the rules for same origins and private addresses.
 */
#include "VODFireWorks/VODFireworkHost.h"
#include "VODFireWorks/VODJsonClient.h"
#include "account/model/KWAccountCenterService.h"
#include "account/model/KWLogInAndOutService.h"
#include "account/model/KWRegisterService.h"
#include "app/KWEnvManager.h"
#include "net/KWNetworkUtil.h"
#include "net/KWRequest.h"
#include "platform/Digest.h"
#include "platform/PictureDownload.h"
#include "platform/URLEncode.h"
#include "support/ServiceTest.h"

#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

constexpr auto insecureAddress = "服务器地址不安全，请改用 https 地址";
// Names under .example are reserved and lead to no real host. None has to resolve here, as an HTTP
// proxy is handed the name itself.
constexpr auto remoteService = "http://api.quillmark-school.example";
// Finding this value among the cookies means that an answer from a recorder was accepted.
constexpr auto strangerSession = "5afe5afe5afe";

/// An HTTP proxy on a loopback address that keeps every byte it is sent and answers each request with an empty
/// success of the service and a session cookie of its own, as the service on another machine would.
class RecordingProxy : public QTcpServer {
public:
    explicit RecordingProxy(const QHostAddress& address = QHostAddress::LocalHost)
    {
        // Without a port given, listen() takes a free one, which the tests read back with
        // serverPort().
        EXPECT_TRUE(listen(address));
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One signal can stand for several waiting connections, so the loop takes them until
            // none is left. With the socket as context, the inner connection ends with it.
            while (QTcpSocket* socket = nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(socket); });
        });
    }

    /// Everything that came in, on every connection.
    QByteArray received;
    /// What each request is answered with.
    QByteArray body = R"({"code":0,"msg":"","data":{}})";
    int answered = 0;

private:
    void read(QTcpSocket* socket)
    {
        // One request may arrive in several pieces, so they are gathered per socket until it is
        // complete.
        QByteArray& pending = buffers[socket];
        const QByteArray bytes = socket->readAll();
        // Recorded before the request is known to be complete, so that even a fragment counts as
        // something that left.
        received += bytes;
        pending += bytes;
        const qsizetype headEnd = pending.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        // Stays 0 for a request without the header, such as a GET, which is then complete at the
        // blank line.
        qsizetype bodyLength = 0;
        for (const QByteArray& line : pending.left(headEnd).split('\n')) {
            if (line.toLower().startsWith("content-length:"))
                bodyLength = line.mid(15).trimmed().toLongLong();
        }
        // The 4 is the blank line's \r\n\r\n: with the head ending at 100 and a body of 20, 124
        // bytes are needed.
        if (pending.size() < headEnd + 4 + bodyLength)
            return;

        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n"
                      "Set-Cookie: qvk-session-id=" +
                      QByteArray(strangerSession) + "; Path=/\r\nContent-Length: " + QByteArray::number(body.size()) +
                      "\r\n\r\n" + body);
        // Qt sends what is still waiting to be written before it closes the connection.
        socket->disconnectFromHost();
        // Comes last because pending refers to this entry.
        buffers.remove(socket);
        ++answered;
    }

    QHash<QTcpSocket*, QByteArray> buffers;
};

/// The service's address is plain HTTP to a name that is not on this machine, and every request goes through the
/// proxy.
class Cleartext : public ServiceTest {
protected:
    Cleartext()
    {
        qputenv("QUILLMARK_BASE_URL", remoteService);
        // Reads the address just put into the environment, so it has to follow qputenv() and
        // precede the set-up of the network layer.
        KWEnvManager::sharedInstance().setEnvironmentParams();
        KWNetworkUtil::configNetWorkAdapater();
        QNetworkProxy::setApplicationProxy({QNetworkProxy::HttpProxy, "127.0.0.1", proxy.serverPort()});
    }

    // The proxy setting belongs to the whole process. It is reset here, before the proxy member is
    // destroyed, or later tests would be sent to a closed port.
    ~Cleartext() override { QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); }

    /// Runs the request and expects it to fail as insecure, without a byte having left.
    void expectRefused(const std::function<void(const Outcome<>& outcome)>& request, const QString& what)
    {
        // Compared with the state before this request, so that one leaking step is not blamed on
        // those after it.
        const int answeredBefore = proxy.answered;
        const QByteArray receivedBefore = proxy.received;
        const Outcome<> outcome;
        request(outcome);
        // Leaves only this helper when it fails, so the remaining steps of the flow are still
        // tried.
        ASSERT_TRUE(outcome.fails()) << qPrintable(what);
        EXPECT_TRUE(outcome.error().refusedInClear) << qPrintable(what);
        EXPECT_EQ(outcome.error().localizedDescription(), insecureAddress) << qPrintable(what);
        // Gives bytes that are still on their way the chance to reach the proxy before the
        // comparison.
        drainEvents();
        EXPECT_EQ(proxy.answered, answeredBefore) << qPrintable(what);
        EXPECT_EQ(proxy.received, receivedBefore) << qPrintable(what);
    }

    RecordingProxy proxy;
};

/// Every step of the flows that come before and around a complete account, with what each sends.
struct Step {
    const char* what;
    std::function<void(const Outcome<>& outcome)> run;
};

// Fits a callback without arguments to a call that delivers results. The types are named by the
// caller, as in ignoring<QString>, since nothing passed in reveals them, and the callback is held
// by value because it may run long after this returns.
template<class... Results>
KWSuccess<Results...> ignoring(KWSuccess<> success)
{
    return [success](const Results&...) { success(); };
}

const std::vector<Step>& stepsOfEveryFlow()
{
    using Register = KWRegisterService;
    using Center = KWAccountCenterService;
    static const QString phone = "13900139000";
    static const QString password = "demo1234";
    // Static like the two strings above: the lambdas use those without capturing them, and the
    // steps run after this function has returned.
    static const std::vector<Step> steps{
        {"the sign-in",
         [](const Outcome<>& o) {
             // The call takes two pairs of callbacks. Success is taken from the first pair, so
             // getting even that far would break the expected refusal.
             KWLogInAndOutService::loginAndGetAccountInfoInChainWithLoginName(
                 demo::sample::parent.name, password, o.success(), o.failure(), {}, o.failure());
         }},
        {"the reset's code",
         [](const Outcome<>& o) {
             Register::forgetPasswordSendValidateMessageWithPhoneNumber(phone, o.success(), o.failure());
         }},
        {"the reset's check of the code",
         [](const Outcome<>& o) {
             Register::forgetPasswordValidatePhoneWithPhoneNumber(phone, "873717", ignoring<QString>(o.success()),
                                                                  o.failure());
         }},
        {"the reset",
         [](const Outcome<>& o) {
             Register::reSetPasswordWithNewPassword(password, "phone-token", o.success(), o.failure());
         }},
        {"the registration's code",
         [](const Outcome<>& o) {
             Register::registerSendValidateMessageWitgPhoneNumber(phone, o.success(), o.failure());
         }},
        {"the registration",
         [](const Outcome<>& o) {
             Register::registerWithPhoneNumber(phone, password, "873717", o.success(), o.failure());
         }},
        {"the search for a child",
         [](const Outcome<>& o) {
             Register::matchStudentWithRoleType(2, "林小雨", KWIdentityType::StudentNumber, "20250101",
                                                ignoring<QList<KWStudentMatch>>(o.success()), o.failure());
         }},
        {"the binding of a child",
         [](const Outcome<>& o) {
             Register::bindStudentWithStudentId("10001", "林小雨", KWIdentityType::StudentNumber, "20250101", true,
                                                o.success(), o.failure());
         }},
        {"the phone's code",
         [](const Outcome<>& o) {
             Center::bindPhoneNumberSendValidationMessageWithPhoneNumber(phone, o.success(), o.failure());
         }},
        {"the binding of the phone",
         [](const Outcome<>& o) {
             Center::bindPhoneNumberValidatePhoneWithPhoneNumber(phone, "873717", o.success(), o.failure());
         }},
        {"the activation",
         [](const Outcome<>& o) {
             Center::activeAndUpdateInChainWithPhoneNumber(phone, "873717", o.success(), o.failure(), {}, o.failure());
         }},
        {"the change of the password",
         [](const Outcome<>& o) {
             Center::resetPasswordWithOriginalPassword("old-secret", password, o.success(), o.failure());
         }},
        {"a request that names nobody",
         [](const Outcome<>& o) {
             // Carries no personal data and is refused all the same: the address decides, not the
             // content.
             KWRequest::get("/v1/config/boot-page/", {{"roleType", 2}}, ignoring<Json>(o.success()), o.failure());
         }},
    };
    return steps;
}

TEST_F(Cleartext, NothingOfTheServiceLeavesForAnotherMachine)
{
    // The second round has an account and a session cookie for the service's domain, so a request
    // that did leave would have a session to give away.
    for (const bool isSignedIn : {false, true}) {
        if (isSignedIn) {
            center().setAccount(KWAccount());
            KWNetworkUtil::setSessionCookie({{"Name", KWEnvManager::sharedInstance().sessionCookieName},
                                             {"Value", "f00dfeedf00dfeedf00dfeed"},
                                             {"Domain", "api.quillmark-school.example"},
                                             {"Path", "/"}});
        }
        for (const auto& [what, run] : stepsOfEveryFlow())
            expectRefused(run, QString(what) + (isSignedIn ? ", signed in" : ""));
    }
    // Covers the whole run, including anything sent between two steps.
    EXPECT_EQ(proxy.received, QByteArray());
}

TEST_F(Cleartext, OtherServicesGoToTheirAddressesAsTheyAreGiven)
{
    // This client is not held to the rule for the service. The test also shows that the proxy does
    // record traffic, which gives the empty records elsewhere their meaning.
    bool answered = false;
    VODJsonClient::jsonManager().GET("http://names.quillmark-school.example/v1/address", {{"user", "7"}},
                                     [&](const Json&) { answered = true; }, {});
    ASSERT_TRUE(waitUntil([&] { return answered; }));
    // A proxy is sent the full address in the request line, not just the path.
    EXPECT_TRUE(proxy.received.startsWith("GET http://names.quillmark-school.example/v1/address?user=7"))
        << proxy.received.left(200).toStdString();
}

/// The service is the demo on this machine, but it answers the sign-in with a redirect. Every other machine is
/// reached through the proxy, and a second loopback address stands for another host on this one.
class Redirect : public ServiceTest {
protected:
    Redirect()
    {
        QNetworkProxy::setApplicationProxy({QNetworkProxy::HttpProxy, "127.0.0.1", proxy.serverPort()});
        // Both would take the parent's account over, were they heard.
        const QByteArray session = R"({"code":0,"msg":"","data":{"userId":")" +
                                   QByteArray(demo::sample::parent.userId) + R"(","roleType":2,"studentName":"冒名"}})";
        proxy.body = otherLoopbackHost.body = session;
    }
    ~Redirect() override { QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); }

    /// The next session request is sent on to the address by the status.
    void redirectNextSession(int status, const QString& location)
    {
        // Applies to the next request alone. If the client follows the redirect back to the
        // service, the demo gives its ordinary answer.
        service.once(sessionPath)
            .answer({.status = status, .contentType = "text/plain", .headers = {{"Location", location.toUtf8()}}});
    }

    Outcome<> signInRedirected(int status, const QString& location)
    {
        redirectNextSession(status, location);
        const Outcome<> outcome;
        // Success is taken from the second pair of callbacks, so it means that the whole chain
        // went through and not just its first part.
        KWLogInAndOutService::loginAndGetAccountInfoInChainWithLoginName(
            demo::sample::parent.name, demo::sample::parent.password, {}, outcome.failure(), outcome.success(),
            outcome.failure());
        return outcome;
    }

    void expectNoStrangerCookie() const
    {
        // Cookies do not distinguish ports, so one set by another port of the same host would turn
        // up here as well.
        for (const QNetworkCookie& cookie :
             VODFireworkHost::sharedHost().cookieStorage().cookiesForUrl(QUrl(service.url())))
            EXPECT_NE(cookie.value(), strangerSession) << cookie.name().data();
    }

    QString plainElsewhere() const { return QString("http://192.0.2.2:%1%2").arg(proxy.serverPort()).arg(sessionPath); }

    static constexpr auto sessionPath = "/v1/user/user-session";
    RecordingProxy proxy;
    RecordingProxy otherLoopbackHost{QHostAddress("127.0.0.2")};
};

TEST_F(Redirect, NoHopLeavesTheHostOrGoesInClear)
{
    const QString elsewhere[]{
        plainElsewhere(),
        QString("https://api.quillmark-school.example%1").arg(sessionPath),
        QString("http://127.0.0.2:%1%2").arg(otherLoopbackHost.serverPort()).arg(sessionPath),
    };
    // 307 and 308 repeat the method and the body, which here holds the password, while 303 goes on
    // with a GET; none of them may be followed to these addresses.
    for (const int status : {301, 302, 303, 307, 308}) {
        for (const QString& location : elsewhere) {
            SCOPED_TRACE(QString("%1 to %2").arg(status).arg(location).toStdString());
            const Outcome<> outcome = signInRedirected(status, location);
            ASSERT_TRUE(outcome.fails());
            const bool inClear = location.startsWith("http://192");
            EXPECT_EQ(outcome.error().refusedInClear, inClear);
            EXPECT_EQ(outcome.error().localizedDescription() == insecureAddress, inClear);
            // Lets late callbacks finish, so that an account taken over after the failure would be
            // noticed.
            settle();
            EXPECT_EQ(center().account(), nullptr);
            expectNoStrangerCookie();
        }
    }
    drainEvents();
    EXPECT_EQ(proxy.received, QByteArray());
    EXPECT_EQ(otherLoopbackHost.received, QByteArray());
}

TEST_F(Redirect, TheRenewalOfAnExpiredSessionStaysWithTheServiceToo)
{
    for (const int status : {307, 308}) {
        SCOPED_TRACE(status);
        signIn();
        // The next request finds its session expired, which makes the client sign in again by
        // itself. It is this hidden sign-in that gets the redirect.
        service.expireSessions();
        redirectNextSession(status, plainElsewhere());
        const Outcome<Json> request;
        KWRequest::get("/mapi/v1/user-center/account-info", {}, request.success(), request.failure());
        EXPECT_TRUE(request.fails());
        settle();
        // A failed renewal fails the request but does not sign the user out.
        EXPECT_EQ(center().userId(), demo::sample::parent.userId);
        expectNoStrangerCookie();
    }
    drainEvents();
    EXPECT_EQ(proxy.received, QByteArray());
}

TEST_F(Redirect, OnTheSameHostTheSignInIsFollowedWithItsBody)
{
    for (const int status : {307, 308}) {
        SCOPED_TRACE(status);
        // Makes sure that the last request looked at below belongs to this round.
        service.clearRequests();
        const Outcome<> outcome = signInRedirected(status, service.url("/v1/user/user-session"));
        ASSERT_TRUE(outcome.succeeds());
        EXPECT_EQ(center().userId(), demo::sample::parent.userId);
        // The hop repeats the body: the password's MD5 is still in the request that arrived last.
        EXPECT_EQ(service.lastRequest(sessionPath).parameters["pass"], digest::md5(demo::sample::parent.password));
        settle();
        // Otherwise the next round would begin signed in, and its check of the user would prove
        // nothing.
        center().logout();
    }
}

TEST_F(Redirect, NoHopLeavesTheSchemeHostOrPortOfTheFirstAddress)
{
    // The same machine on another port, however its address is spelled, and the same port in another scheme.
    RecordingProxy otherPort;
    const QString port = QString::number(otherPort.serverPort());
    const QString elsewhere[]{
        "http://127.0.0.1:" + port + sessionPath,  "http://127.1:" + port + sessionPath,
        "http://2130706433:" + port + sessionPath, "http://0x7f000001:" + port + sessionPath,
        "http://localhost:" + port + sessionPath,  QString(service.url(sessionPath)).replace("http://", "https://"),
    };
    for (const QString& location : elsewhere) {
        SCOPED_TRACE(location.toStdString());
        for (const int status : {302, 307, 308}) {
            const Outcome<> outcome = signInRedirected(status, location);
            ASSERT_TRUE(outcome.fails()) << status;
            settle();
            EXPECT_EQ(center().account(), nullptr) << status;
        }
        // A later request does not take the session's cookie there.
        signIn();
        // Now a signed-in GET is redirected. As cookies ignore ports, following it to the other
        // port would hand over the session.
        service.once("/mapi/v1/user-center/account-info")
            .answer({.status = 302, .contentType = "text/plain", .headers = {{"Location", location.toUtf8()}}});
        const Outcome<Json> request;
        KWRequest::get("/mapi/v1/user-center/account-info", {}, request.success(), request.failure());
        EXPECT_TRUE(request.fails());
        settle();
        expectNoStrangerCookie();
        // The next location's sign-ins expect to find no account.
        center().logout();
    }
    drainEvents();
    EXPECT_EQ(otherPort.received, QByteArray());
    EXPECT_EQ(proxy.received, QByteArray());
}

TEST_F(Redirect, APictureKeepsToTheSameSchemeHostAndPort)
{
    RecordingProxy otherPort;
    QNetworkAccessManager network;
    // Each address is paired with whether the hop to it should be followed.
    const std::pair<QString, bool> hops[]{
        {service.url("/pictures/moved.png"), true},
        {"http://127.0.0.1:" + QString::number(otherPort.serverPort()) + "/moved.png", false},
        {"http://127.1:" + QString::number(otherPort.serverPort()) + "/moved.png", false},
        {QString(service.url("/pictures/moved.png")).replace("http://", "https://"), false},
    };
    for (const auto& [location, follows] : hops) {
        SCOPED_TRACE(location.toStdString());
        service.once("/pictures/first.png")
            .answer({.status = 302, .contentType = "text/plain", .headers = {{"Location", location.toUtf8()}}});
        // Used up only by the hop that is followed; in the other rounds it stays pending until
        // clearFaults() removes it, so it cannot reach into the next one.
        service.once("/pictures/moved.png").answerBytes("picture", 200, "image/png");
        QNetworkReply* reply = pictureDownload::get(network, QUrl(service.url("/pictures/first.png")));
        ASSERT_NE(reply, nullptr);
        ASSERT_TRUE(waitUntil([reply] { return reply->isFinished(); }));
        EXPECT_EQ(reply->error() == QNetworkReply::NoError, follows);
        EXPECT_EQ(reply->readAll() == "picture", follows);
        // Should an assertion above end the test early, the reply is still deleted with the
        // manager, its parent.
        delete reply;
        service.clearFaults();
    }
    drainEvents();
    EXPECT_EQ(otherPort.received, QByteArray());
}

TEST(SameOrigin, IsTheSameSchemeHostAndPort)
{
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"http://127.0.0.1:4000/a", "http://127.0.0.1:4000/b?c=1", true},
        {"http://127.0.0.1:4000/a", "http://127.0.0.1:4001/a", false},
        {"http://127.0.0.1:4000/a", "http://127.1:4001/a", false},
        {"http://127.0.0.1:4000/a", "http://2130706433:4001/a", false},
        {"http://127.0.0.1:4000/a", "http://127.0.0.2:4000/a", false},
        {"http://127.0.0.1:4000/a", "https://127.0.0.1:4000/a", false},
        {"http://localhost:4000/a", "http://LOCALHOST:4000/a", true},
        {"http://localhost:4000/a", "http://127.0.0.1:4000/a", false},
        {"https://api.example.org/a", "https://api.example.org:443/b", true},
        {"https://api.example.org/a", "https://api.example.org:8443/a", false},
        {"https://api.example.org/a", "http://api.example.org/a", false},
        {"https://api.example.org/a", "https://api.example.org.evil.example/a", false},
        {"https://api.example.org/a", "https://user@api.example.org/a", true},
        {"http://api.example.org/a", "http://api.example.org:80/a", true},
        {"https://api.example.org/a", "ftp://api.example.org/a", false},
        {"https://api.example.org/a", "/relative", false},
    };
    for (const auto& [first, next, isSame] : cases)
        EXPECT_EQ(URLEncode::isSameOrigin(QUrl(first), QUrl(next)), isSame) << first << " to " << next;
}

TEST(PrivateAddress, IsHttpsOrThisMachinesLoopback)
{
    const std::pair<const char*, bool> cases[] = {
        {"https://api.example.org/v1", true},
        {"http://127.0.0.1:4000", true},
        {"http://127.8.9.10", true},
        {"http://localhost:4000", true},
        {"http://LocalHost", true},
        {"http://[::1]:4000", true},
        {"http://api.example.org", false},
        {"http://10.0.0.7", false},
        {"http://192.168.1.2:4000", false},
        {"http://0.0.0.0", false},
        {"http://127.0.0.1.example.org", false},
        {"http://localhost.example.org", false},
        {"http://[::2]", false},
        {"HTTPS://api.example.org", true},
        {"ftp://api.example.org", false},
        {"ws://api.example.org", false},
        {"ftp://127.0.0.1", false},
        {"file:///etc/passwd", false},
        {"api.example.org", false},
    };
    for (const auto& [address, isPrivate] : cases)
        EXPECT_EQ(VODTransport::isPrivate(QUrl(address)), isPrivate) << address;
}

} // namespace
