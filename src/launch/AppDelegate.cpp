#include "launch/AppDelegate.h"

#include "app/KWAPNSManager.h"
#include "app/KWIMService.h"
#include "app/KWNotifications.h"
#include "launch/KWTabBarController.h"
#include "platform/LaunchHold.h"
#include "platform/NotificationCenter.h"
#include "platform/PushClient.h"
#include "ui/Image.h"

#include <QGuiApplication>
#include <QIcon>
#include <QThreadPool>

AppDelegate::AppDelegate(const Json& launchNotification)
    : controller(window)
{
    // The home page is drawn from stored data; what the launch asks of the network goes once it is on the screen.
    window.holdWorkUntilFirstFrame();
    controller.setupEnvironment();
    controller.watchNetworkState();
    controller.setupLoginWindow();
    controller.setupTabBarController();
    controller.setupLocalAccountWithTabBarController();
    if (controller.loginWindow())
        window.releaseHeldWork();
    controller.showTutorialPages();
    controller.setupLogging();

    // Screens load when they are first shown, so the home page finds the restored child's database open.
    window.show();
    // The icon lies outside the window's frame, and after an install its artwork is yet to be drawn.
    launchHold::whenReleased(this, [this] { window.setWindowIcon(Image("app_icon").pixmap({128, 128}, 1)); });

    if (!controller.loginWindow())
        controller.tabBarController()->showClickJumpWith(launchNotification);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &AppDelegate::applicationStateChanged);
    // Artwork that another Qt version drew is never read again.
    launchHold::whenReleased(this, [] { QThreadPool::globalInstance()->start(&Image::removeOtherVersionsDrawings); });
}

void AppDelegate::didRegisterForRemoteNotificationsWithDeviceToken(const QString& token)
{
    KWAPNSManager& manager = KWAPNSManager::sharedInstance();
    const bool isNew = token != manager.currentToken();
    manager.setCurrentToken(token);
    push::registerDeviceToken(token);

    if (isNew && KWIMService::client().isServerConnected())
        KWIMService::client().disconnect(2, [this] { controller.connectMessaging(); });
    controller.connectMessaging();
}

void AppDelegate::applicationStateChanged(Qt::ApplicationState state)
{
    const bool wasInBackground = std::exchange(isInBackground, state != Qt::ApplicationActive);
    // The screens answer by asking the service, which is of no use while the login window covers them.
    if (wasInBackground && !isInBackground && !controller.loginWindow())
        NotificationCenter::post(KWNotification::willEnterForeground);
}
