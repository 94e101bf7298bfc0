#pragma once

#include "IM2-SDK/IMMessageDelegate.h"
#include "me/model/AdvertisementStore.h"
#include "me/view/KWAdvertisementService.h"
#include "net/KWNetWorkError.h"
#include "ui/KWGuideView.h"

class KWNavigationController;
class KWTabBarController;
class PhoneWindow;
struct KWAccount;

/// Starts the application's parts, owns its outermost screens and does what each sign-in and sign-out entails.
class KWAppController : public QObject, private IMMessageDelegate {
public:
    explicit KWAppController(PhoneWindow& window);
    ~KWAppController() override;

    // The steps of the start-up, in their order.
    void setupEnvironment();
    void watchNetworkState();
    void setupLoginWindow();
    /// Also shows the launch advertisement.
    void setupTabBarController();
    /// Restores the last account, and signs it in again once the first frame is on the screen, or else asks for a
    /// login.
    void setupLocalAccountWithTabBarController();
    /// Introduces the application, once for each version.
    void showTutorialPages();
    void setupLogging();

    /// Connects the messaging client for the signed-in account, if there is one and the client is idle.
    void connectMessaging();

    KWTabBarController* tabBarController() const { return m_tabBarController; }
    /// The stack above the tab bar, with the login screen as its root; null while it is not up.
    KWNavigationController* loginWindow() const { return m_loginWindow; }

private:
    void connectRoutes();
    void showLoginWindow();
    void hideLoginWindow();
    void unsealLocalAccount();
    void silentLoginSucceeded();
    void silentLoginFailed(const KWNetWorkError& error);
    void storedLoginRefused(const Json& refusal);
    void accountDidSignedIn(const KWAccount& account);
    void accountDidSignedOut(const KWAccount& account);
    bool onSyncMessageRecv(const QList<QueryMsgData>& messages) override;
    void setIconBadgeNumber(int number);
    /// Once in a run: the parent would otherwise take the failed refreshes for the service's fault.
    void tellThatDataCannotBeSaved();

    PhoneWindow& window;
    KWTabBarController* m_tabBarController = nullptr;
    KWNavigationController* m_loginWindow = nullptr;
    KWGuideView guideView;
    KWAdvertisementService advertisement;
    AdvertisementStore advertisementStore;
    int iconBadgeNumber = 0;
    bool hasToldThatDataCannotBeSaved = false;
};
