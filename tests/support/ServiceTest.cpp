#include "support/ServiceTest.h"

#include "VODFireWorks/VODFireworkHost.h"
#include "account/model/KWAccountMapping.h"
#include "account/model/KWLogInAndOutService.h"
#include "app/KWEnvManager.h"
#include "net/KWNetworkUtil.h"
#include "net/KWRequest.h"
#include "net/KWRequestGate.h"
#include "net/KWSessionRequest.h"

#include <QNetworkReply>

ServiceTest::ServiceTest(demo::Options options)
    : service(options)
{
    for (const char* address : {"QUILLMARK_BASE_URL", "QUILLMARK_FE_BASE_URL", "QUILLMARK_NAME_SERVICE_URL"})
        qputenv(address, service.url().toUtf8());
    qputenv("QUILLMARK_AVATAR_HOST", service.url("/avatars").toUtf8());
    KWEnvManager::sharedInstance().setEnvironmentParams();
    KWNetworkUtil::configNetWorkAdapater();
    center().networkState = NetworkState::WiFi;
}

ServiceTest::~ServiceTest()
{
    center().logout();
}

void ServiceTest::signIn(const demo::Login& login)
{
    const Outcome<> outcome;
    KWLogInAndOutService::loginAndGetAccountInfoInChainWithLoginName(login.name, login.password, {}, outcome.failure(),
                                                                     outcome.success(), outcome.failure());
    ASSERT_TRUE(outcome.succeeds()) << "signing in as " << login.name;
    service.clearRequests();
}

void ServiceTest::switchToChild(int index)
{
    const QString studentId = service.sampleChild(index).id;
    const Outcome<> outcome;
    const auto adopt = [studentId, index, success = outcome.success()](const Json& data) {
        KWAccountMapping::applyAccountInfo(account(), data);
        account().setStudentId(studentId);
        center().accountPerferenceSetting()->childIndex = index;
        center().updateAccountLocalStore();
        success();
    };
    KWRequest::post(KWSessionRequest::studentTokenPath, {{"studentId", studentId}}, adopt, outcome.failure(),
                    KWRequestRole::changing(KWSessionChange::MovesToChild));
    ASSERT_TRUE(outcome.succeeds()) << "switching to child " << index;
}

void ServiceTest::settle()
{
    ASSERT_TRUE(waitUntil([] { return KWRequestGate::shared().isIdle(); }));
}

void ServiceTest::waitUntilHeld(const QString& endpoint, int count)
{
    ASSERT_TRUE(waitUntil([&] { return service.heldCount(endpoint) >= count; })) << endpoint.toStdString();
}

void ServiceTest::deliverHeld(const QString& endpoint)
{
    int remaining = service.heldCount(endpoint);
    QObject counter;
    QObject::connect(&VODFireworkHost::sharedHost().transport(), &QNetworkAccessManager::finished, &counter,
                     [&](const QNetworkReply* reply) {
                         if (demo::Request{.target = reply->url().path(QUrl::FullyEncoded).toLatin1()}.match(
                                 endpoint.section(' ', -1)))
                             --remaining;
                     });
    service.release(endpoint);
    ASSERT_TRUE(waitUntil([&] { return remaining <= 0; }));
    drainEvents();
}

QStringList ServiceTest::requestedPaths() const
{
    QStringList paths;
    for (const demo::Request& request : service.requests())
        paths.append(request.path);
    return paths;
}

KWAccount& ServiceTest::account()
{
    if (!center().account())
        throw std::logic_error("Nobody is signed in");
    return *center().account();
}
