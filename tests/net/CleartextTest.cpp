#include "VODFireWorks/VODFireworkHost.h"
#include "account/model/KWAccountCenterService.h"
#include "account/model/KWLogInAndOutService.h"
#include "account/model/KWRegisterService.h"
#include "app/KWEnvManager.h"
#include "net/KWNetworkUtil.h"
#include "net/KWRequest.h"
#include "platform/Digest.h"
#include "support/ServiceTest.h"

#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

constexpr auto insecureAddress = "服务器地址不安全，请改用 https 地址";
constexpr auto remoteService = "http://api.quillmark-school.example";

/// An HTTP proxy on the loopback address that keeps every byte it is sent and answers each request with an empty
/// success of the service, as the service on another machine would.
class RecordingProxy : public QTcpServer {
public:
    RecordingProxy()
    {
        EXPECT_TRUE(listen(QHostAddress::LocalHost));
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(socket); });
        });
    }

    /// Everything that came in, on every connection.
    QByteArray received;
    int answered = 0;

private:
    void read(QTcpSocket* socket)
    {
        QByteArray& pending = buffers[socket];
        const QByteArray bytes = socket->readAll();
        received += bytes;
        pending += bytes;
        const qsizetype headEnd = pending.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        qsizetype bodyLength = 0;
        for (const QByteArray& line : pending.left(headEnd).split('\n')) {
            if (line.toLower().startsWith("content-length:"))
                bodyLength = line.mid(15).trimmed().toLongLong();
        }
        if (pending.size() < headEnd + 4 + bodyLength)
            return;

        const QByteArray body = R"({"code":0,"msg":"","data":{}})";
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\n\r\n" + body);
        socket->disconnectFromHost();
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
        KWEnvManager::sharedInstance().setEnvironmentParams();
        KWNetworkUtil::configNetWorkAdapater();
        QNetworkProxy::setApplicationProxy({QNetworkProxy::HttpProxy, "127.0.0.1", proxy.serverPort()});
    }

    ~Cleartext() override { QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); }

    /// Runs the request and expects it to fail as insecure, without a byte having left.
    void expectRefused(const std::function<void(const Outcome<>& outcome)>& request, const QString& what)
    {
        const int answeredBefore = proxy.answered;
        const QByteArray receivedBefore = proxy.received;
        const Outcome<> outcome;
        request(outcome);
        ASSERT_TRUE(outcome.fails()) << qPrintable(what);
        EXPECT_TRUE(outcome.error().refusedInClear) << qPrintable(what);
        EXPECT_EQ(outcome.error().localizedDescription(), insecureAddress) << qPrintable(what);
        drainEvents();
        EXPECT_EQ(proxy.answered, answeredBefore) << qPrintable(what);
        EXPECT_EQ(proxy.received, receivedBefore) << qPrintable(what);
    }

    RecordingProxy proxy;
};

TEST_F(Cleartext, NoPasswordDigestOrSessionCookieLeavesForAnotherMachine)
{
    // A request that carries none of them does go out, through the proxy.
    const Outcome<Json> open;
    KWRequest::get("/v1/config/boot-page/", {{"roleType", 2}}, open.success(), open.failure());
    ASSERT_TRUE(open.succeeds());
    EXPECT_TRUE(proxy.received.startsWith("GET http://api.quillmark-school.example/v1/config/boot-page/"))
        << proxy.received.left(200).toStdString();

    const QString password = "demo1234";
    expectRefused(
        [&](const Outcome<>& outcome) {
            KWLogInAndOutService::loginAndGetAccountInfoInChainWithLoginName(
                demo::sample::parent.name, password, outcome.success(), outcome.failure(), {}, outcome.failure());
        },
        "sign-in");
    expectRefused(
        [&](const Outcome<>& outcome) {
            KWRegisterService::registerWithPhoneNumber("13900139000", password, "1234", outcome.success(),
                                                       outcome.failure());
        },
        "registration");
    expectRefused(
        [&](const Outcome<>& outcome) {
            KWRegisterService::reSetPasswordWithNewPassword(password, "token", outcome.success(), outcome.failure());
        },
        "reset");
    center().setAccount(KWAccount());
    expectRefused(
        [&](const Outcome<>& outcome) {
            KWAccountCenterService::resetPasswordWithOriginalPassword("old-secret", password, outcome.success(),
                                                                      outcome.failure());
        },
        "change");

    // A session restored from the account store travels with every request.
    const QByteArray session = "f00dfeedf00dfeedf00dfeed";
    KWNetworkUtil::setSessionCookie({{"Name", KWEnvManager::sharedInstance().sessionCookieName},
                                     {"Value", session},
                                     {"Domain", "api.quillmark-school.example"},
                                     {"Path", "/"}});
    expectRefused(
        [](const Outcome<>& outcome) {
            KWRequest::get(
                "/v1/config/boot-page/", {}, [success = outcome.success()](const Json&) { success(); },
                outcome.failure());
        },
        "a request with the session");

    for (const QByteArray& secret : {password.toUtf8(), digest::md5(password).toUtf8(), session})
        EXPECT_FALSE(proxy.received.contains(secret)) << secret.toStdString();
    EXPECT_EQ(proxy.answered, 1);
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
    };
    for (const auto& [address, isPrivate] : cases)
        EXPECT_EQ(VODFireworkHost::isPrivate(QUrl(address)), isPrivate) << address;
}

} // namespace
