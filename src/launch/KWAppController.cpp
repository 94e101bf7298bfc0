#include "launch/KWAppController.h"

#include "account/model/KWLogInAndOutService.h"
#include "account/view/KWLoginViewController.h"
#include "app/AppConfig.h"
#include "app/AuthorizationCenter.h"
#include "app/KWEnvManager.h"
#include "app/KWIMService.h"
#include "app/KWNotifications.h"
#include "app/Routes.h"
#include "launch/FeatureRoutes.h"
#include "launch/KWTabBarController.h"
#include "launch/KWTutorialView.h"
#include "launch/RecordClasses.h"
#include "net/KWNetworkUtil.h"
#include "net/KWRequest.h"
#include "platform/DataFolderLock.h"
#include "platform/Format.h"
#include "platform/LaunchHold.h"
#include "platform/Lifetime.h"
#include "platform/Log.h"
#include "platform/NotificationCenter.h"
#include "platform/Preferences.h"
#include "platform/PushClient.h"
#include "platform/Secrets.h"
#include "ui/KWAlertView.h"
#include "ui/KWNavigationController.h"
#include "ui/PhoneWindow.h"

namespace {

AuthorizationCenter& center()
{
    return AuthorizationCenter::defaultCenter();
}

void applyEnvironment()
{
    KWEnvManager::sharedInstance().setEnvironmentParams();
    KWNetworkUtil::configNetWorkAdapater();
}

void requestBannerConfiguration()
{
    KWRequest::get("/v1/config/parent/banner", {},
                   [](const Json& data) { NotificationCenter::post(KWNotification::bannerConfigured, data); }, {});
}

/// What the parent is told when the keychain keeps the sign-in from being kept, by `secrets::Trouble`.
constexpr const char* keychainTroubles[]{
    "无法连接系统钥匙串，登录信息暂时无法保存",
    "系统钥匙串已锁定，解锁后才能保存登录信息",
    "系统钥匙串中的密钥已损坏，已重新生成，请重新登录",
};

} // namespace

KWAppController::KWAppController(PhoneWindow& window)
    : window(window)
{
    registerRecordClasses();
    connectRoutes();
    setIconBadgeNumber(0);
    connect(&center(), &AuthorizationCenter::accountDidSignedIn, this, &KWAppController::accountDidSignedIn);
    connect(&center(), &AuthorizationCenter::accountDidSignedOut, this, &KWAppController::accountDidSignedOut);
    NotificationCenter::observe(KWNotification::storageUnavailable, this, &KWAppController::tellThatDataCannotBeSaved);
    secrets::onTrouble(
        this, [](secrets::Trouble trouble) { showAlert({.text = keychainTroubles[static_cast<int>(trouble)]}); });
}

KWAppController::~KWAppController()
{
    KWIMService::disconnectIM();
    routes() = {};
}

void KWAppController::connectRoutes()
{
    connectFeatureRoutes(routes());
    routes().selectTab.connect([this](Routes::Tab tab) { m_tabBarController->setSelectedTab(tab); });
    routes().changeBadge.connect([this] { m_tabBarController->changeBadge(); });
    routes().iconBadgeNumber.connect([this] { return iconBadgeNumber; });
    routes().setIconBadgeNumber.connect([this](int number) { setIconBadgeNumber(number); });
    routes().guideView.connect([this] { return &guideView; });
}

void KWAppController::setupEnvironment()
{
    applyEnvironment();
    push::start();
}

void KWAppController::watchNetworkState()
{
    reachability::watch(QUrl(KWEnvManager::sharedInstance().baseURL), this,
                        [](NetworkState state) { center().networkState = state; });
}

void KWAppController::setupLoginWindow()
{
    NotificationCenter::observe(KWNotification::showLoginPage, this, &KWAppController::showLoginWindow);
    NotificationCenter::observe(KWNotification::hideLoginPage, this, &KWAppController::hideLoginWindow);
    NotificationCenter::observe(KWNotification::storedLoginRefused, this, &KWAppController::storedLoginRefused);
}

void KWAppController::setupTabBarController()
{
    m_tabBarController = new KWTabBarController;
    window.present(m_tabBarController, PhoneWindow::Layer::Root);
    advertisement.showAdvertisemnetImageWithTapAction([this](KWViewController* screen) {
        if (screen)
            m_tabBarController->navigationController(Routes::Tab::Child)->pushViewController(screen);
    });
}

void KWAppController::setupLocalAccountWithTabBarController()
{
    // The home page is drawn from the stored account at once. The keychain is asked for its secrets' key once that
    // frame is on the screen: loading its libraries and talking on the bus beside the launch's drawing would slow the
    // drawing. The secrets are unsealed before any other work that the launch held for the frame, which stays held
    // meanwhile, while the main thread goes on.
    launchHold::whenReleased(this, [this] {
        if (!center().account())
            return;
        launchHold::begin();
        center().prepareToUnseal(this, [this] { launchHold::releaseAfter([this] { unsealLocalAccount(); }); });
    });
    // An account without a child has nothing to show; its next login leads to the binding.
    if (!KWLogInAndOutService::restoreLocalAccountWithoutSecrets() || center().account()->bindingStudentName.isEmpty())
        showLoginWindow();
}

void KWAppController::unsealLocalAccount()
{
    // Without its secrets the account cannot sign in, and this run goes on with nobody, as after a sign-out that left
    // the stored account as it was.
    if (!KWLogInAndOutService::unsealLocalAccount()) {
        KWIMService::disconnectIM();
        if (!m_loginWindow)
            showLoginWindow();
        return;
    }
    if (m_loginWindow)
        return;
    KWLogInAndOutService::loginSilently(
        whileAlive(this, [this] { silentLoginSucceeded(); }),
        whileAlive(this, [this](const KWNetWorkError& error) { silentLoginFailed(error); }));
}

void KWAppController::silentLoginSucceeded()
{
    NotificationCenter::post(KWNotification::autoLoginFinished);
    advertisementStore.saveImageToFile([] { KWAdvertisementService::prepareForNextLaunch(); });
}

void KWAppController::silentLoginFailed(const KWNetWorkError& error)
{
    // After any other failure the stored data stays on show, and the next request tries to log in again.
    if (error.errorCode != KWReplyCode::noChildBound && error.errorCode != KWReplyCode::noPhoneBound)
        return;
    showLoginWindow();
    m_loginWindow->find<KWLoginViewController>()->leadToBinding(error);
}

// The stored account and its data stay current behind the login window, which offers its login name, until a parent
// signs in. A login window that is up already tells of its own failures.
void KWAppController::storedLoginRefused(const Json& refusal)
{
    if (m_loginWindow)
        return;
    showLoginWindow();
    m_loginWindow->find<KWLoginViewController>()->showRefusedLogin(
        {.errorCode = refusal["code"].integer(), .msg = refusal["msg"].text()});
}

void KWAppController::showTutorialPages()
{
    if (preferences::value(AppConfig::lastLaunchedVersionKey).text() == AppConfig::version())
        return;
    preferences::setValue(AppConfig::lastLaunchedVersionKey, AppConfig::version());
    window.present(new KWTutorialView, PhoneWindow::Layer::Guide);
}

void KWAppController::setupLogging()
{
    logging::installConsoleLogger();
}

void KWAppController::showLoginWindow()
{
    if (m_loginWindow)
        m_loginWindow->deleteLater();
    m_loginWindow = new KWNavigationController(new KWLoginViewController);
    window.present(m_loginWindow, PhoneWindow::Layer::Login);
}

void KWAppController::hideLoginWindow()
{
    m_tabBarController->setSelectedTab(Routes::Tab::Child);
    m_tabBarController->changeBadge();
    if (KWNavigationController* leaving = std::exchange(m_loginWindow, nullptr)) {
        leaving->setAttribute(Qt::WA_TransparentForMouseEvents);
        fadeOut(leaving, [leaving] { leaving->deleteLater(); });
    }
}

void KWAppController::accountDidSignedIn(const KWAccount& account)
{
    applyEnvironment();
    connectMessaging();
    push::registerForRemoteNotifications();
    push::bindAlias(account.userId);
    requestBannerConfiguration();
}

void KWAppController::accountDidSignedOut(const KWAccount& account)
{
    push::unbindAlias(account.userId);
}

void KWAppController::connectMessaging()
{
    const KWAccount* account = center().account();
    if (!account)
        return;
    IMServerCommunicator& client = KWIMService::client();
    client.setUser(account->bindingStudentName, account->userId, AppConfig::deviceId());
    // Every closing of the connection has removed its observers.
    client.addObserver(this);
    KWIMService::imConnect();
}

bool KWAppController::onSyncMessageRecv(const QList<QueryMsgData>& messages)
{
    bool isStored = false;
    if (KWIMService::filterMessageWithArray(messages, &isStored))
        NotificationCenter::post(KWNotification::refreshBadges);
    return isStored;
}

void KWAppController::tellThatDataCannotBeSaved()
{
    if (!std::exchange(hasToldThatDataCannotBeSaved, true)) {
        const QString lockedOut = DataFolderLock::whyNothingIsSaved();
        showAlert({.text = lockedOut.isEmpty() ? QString("存储空间不可用，数据无法保存") : lockedOut});
    }
}

/// A desktop application has no badge on its icon, so the number stands in the window's title.
void KWAppController::setIconBadgeNumber(int number)
{
    iconBadgeNumber = number;
    window.setWindowTitle(number > 0 ? format::fill("Quillmark (%d)", number) : "Quillmark");
}
