/*
 * Runs the whole application inside a test process and imitates restarts, sign-in and navigation.
 * A launch first quits what is running, then builds a new delegate and waits until its window is
 * active and the work behind it is done. The helpers that act on the screen end in settle(), so a
 * test can look at the result straight away. The account, session cookie and other process-wide
 * state outlive the delegate, which is why quitting resets them by hand.
 */
#include "support/gui/AppTest.h"

#include "app/AppConfig.h"
#include "app/KWIMService.h"
#include "app/KWNotifications.h"
#include "demo/BootPage.h"
#include "launch/KWTabBarController.h"
#include "net/KWNetworkUtil.h"
#include "net/KWRequestGate.h"
#include "platform/ImageCache.h"
#include "platform/NotificationCenter.h"
#include "platform/Preferences.h"
#include "ui/KWAlertView.h"

#include <QFutureWatcher>
#include <QThreadPool>

AppTest::AppTest(demo::Options options)
    : ServiceTest(options)
{
    Animation::setEnabled(false);
    // It would cover the screen at every second launch.
    service.state<demo::BootPage>().isOffered = false;
}

AppTest::~AppTest()
{
    // The application is destroyed while animations are still off; the switch is global and is put
    // back for tests that follow.
    app.reset();
    Animation::setEnabled(true);
}

void AppTest::launch(const Json& notification)
{
    quit();
    // With the current version already stored, the launch does not count as a first one, and the
    // tutorial stays away.
    if (!showsTutorial)
        preferences::setValue("appVersion", AppConfig::version());
    app = std::make_unique<AppDelegate>(notification);
    app->window.activateWindow();
    ASSERT_TRUE(waitUntil([this] { return app->window.isActiveWindow(); }));
    // The advertisement shows once its picture is loaded, which the launch does not wait for; until then it waits for
    // its end.
    ASSERT_TRUE(waitUntil([this] {
        const auto* advertisement = app->window.findChild<QWidget*>("advertisementView");
        // A future watcher below the advertisement stands for a picture still loading. Having no
        // advertisement ends the wait too.
        return !advertisement || !advertisement->findChild<QFutureWatcherBase*>();
    }));
    settle();
}

void AppTest::launchSignedIn(const demo::Login& login)
{
    // Quitting clears the account in memory, so it has to come before signing in. The second quit,
    // inside launch(), updates the account store before it clears the account.
    quit();
    signIn(login);
    launch();
    service.clearRequests();
}

void AppTest::signInByClicks(const demo::Login& login)
{
    gui::type("loginNameTextField", login.name);
    gui::type("passwordTextField", login.password);
    gui::click("loginButton");
    settle();
}

void AppTest::signOut()
{
    center().logout();
    stack()->popToRootViewController(false);
    NotificationCenter::post(KWNotification::showLoginPage);
    settle();
}

/// Leaves what a process leaves: the store is written, and what was only in memory is gone.
void AppTest::quit()
{
    // The store is updated while the account is still set, and the screens go before the account
    // does. On a first launch there is no application yet, and the reset does nothing.
    center().updateAccountLocalStore();
    app.reset();
    center().setAccount(std::nullopt);
    center().productConfigURL.clear();
    KWNetworkUtil::setSessionCookie({});
    drainEvents();
}

void AppTest::settle()
{
    const auto isIdle = [this] {
        // A held reply keeps its request open, so waiting for idle would run into the timeout; a
        // held one therefore counts as rest.
        return service.heldCount() > 0 ||
               (KWRequestGate::shared().isIdle() && KWIMService::client().isAtRest() && ImageCache::shared().isIdle() &&
                QThreadPool::globalInstance()->activeThreadCount() == 0);
    };
    // Laying out may build rows, and those may ask for pictures.
    do {
        ASSERT_TRUE(waitUntil(isIdle)) << "the application does not come to rest";
        gui::settle();
    } while (!isIdle());
}

KWNavigationController* AppTest::stack() const
{
    // Needs a launched application, since `app` is null before launch() and after quit().
    if (KWNavigationController* login = app->controller.loginWindow())
        return login;
    KWTabBarController* tabs = app->controller.tabBarController();
    return tabs->navigationController(tabs->selectedTab());
}

KWViewController* AppTest::awaitTop(const gui::Match& matches, const QString& className, const gui::Where& where)
{
    // The result is ignored because settling may still change the top screen. The check after it
    // decides, and the cast in top() relies on that check.
    std::ignore = waitUntil([&] { return matches(topScreen()); }, 10s);
    settle();
    if (!matches(topScreen()))
        throw gui::Failure("the top screen is no " + className + " but a " + topScreen()->metaObject()->className(),
                           where);
    return topScreen();
}

void AppTest::selectTab(Routes::Tab tab)
{
    // Indexed by the value of the tab, so the names must stay in the order of Routes::Tab.
    constexpr const char* buttons[] = {"childTab", "improveTab", "meTab"};
    gui::click(buttons[int(tab)]);
    settle();
}

void AppTest::goBack()
{
    gui::click(topScreen()->backButton);
    settle();
}

QString AppTest::confirmAlert(gui::Where where)
{
    const auto* alert = gui::find<KWAlertView>({}, nullptr, where);
    // Read before the click, since confirming may take the alert away.
    const QString message = alert->contentLabel->text();
    gui::click(alert->confirmButton, where);
    settle();
    return message;
}
