/*
 * Drives the login screen by keyboard and clicks and checks where a sign-in leads, which message a
 * failed one shows, and how the history of earlier logins is offered and deleted. A sign-in is a
 * chain of two requests, the session and then the account information, and the tests hold or spoil
 * either one to see the state in between. History comes from real sign-ins and sign-outs made
 * before the screen is launched.
 */
#include "account/view/KWLoginViewController.h"
#include "app/KWEnvManager.h"
#include "app/KWNotifications.h"
#include "launch/KWTabBarController.h"
#include "platform/Digest.h"
#include "platform/NotificationCenter.h"
#include "platform/Paths.h"
#include "support/ManualClock.h"
#include "support/gui/AppTest.h"
#include "ui/KWTableView.h"
#include "ui/web/KWWebViewController.h"

#include <QFile>

using namespace testing;
namespace sample = demo::sample;

namespace {

constexpr auto sessionEndpoint = "/v1/user/user-session";
constexpr auto accountInfoEndpoint = "/mapi/v1/user-center/account-info";

class LoginScreen : public AppTest {
protected:
    /// Launches signed out, on a device where these parents have signed in, in this order.
    void launchWithHistory(std::initializer_list<demo::Login> logins)
    {
        // The order matters: the last login is the most recent, so it tops the history and fills
        // the fields. The launch comes after the loop, so the screen starts with the complete
        // history.
        for (const demo::Login& login : logins) {
            signIn(login);
            center().logout();
        }
        launch();
    }

    QStringList fields()
    {
        // Asking for the top screen by type also checks that the login screen is the one showing.
        const auto* screen = top<KWLoginViewController>();
        return {screen->loginNameTextField->text(), screen->passwordTextField->text()};
    }

    QStringList historyRows() { return gui::texts(gui::find<KWTableView>()); }

    // Searches inside the row's own cell, because the rows' remove buttons share one name.
    void deleteHistoryRow(int row) { gui::click("removeButton", gui::find<KWTableView>()->cellForRow(0, row)); }
};

TEST_F(LoginScreen, SignsInByKeyboardAndStaysUntilTheAccountInformationArrives)
{
    launch();
    EXPECT_THAT(fields(), ElementsAre("", ""));
    EXPECT_FALSE(gui::isShown("pullButton"));
    const LogRecorder log;
    QStringList posted;
    // Declared after the list it fills, so it is destroyed first and the connection ends before
    // the list goes away.
    const QObject observer;
    QObject::connect(&NotificationCenter::defaultCenter(), &NotificationCenter::posted, &observer,
                     [&](const QString& name) {
                         // This notification is left out so that the exact list checked below
                         // holds only what the sign-in posts.
                         if (name != KWNotification::bannerConfigured)
                             posted << name;
                     });
    // Holds the second request of the chain, which makes the state after the session reply
    // observable.
    service.once(accountInfoEndpoint).hang();

    // Tab brings the focus to the name field, Return there moves on to the password, and Return in
    // the password field submits.
    gui::pressKey(Qt::Key_Tab);
    gui::typeKeys(sample::parent.name);
    gui::pressKey(Qt::Key_Return);
    gui::typeKeys(sample::parent.password);
    EXPECT_FALSE(gui::showsText(sample::parent.password));
    gui::pressKey(Qt::Key_Return);

    // The session exists now and the login is announced, but the screen must stay up and show
    // loading until the account information is in.
    waitUntilHeld(accountInfoEndpoint);
    EXPECT_TRUE(gui::isLoading());
    EXPECT_THAT(posted, ElementsAre("退出了账号，又登录了账号，登录接口完成", "刷新tabbar和通知中心的badge"));
    service.release();
    settle();
    EXPECT_THAT(posted, Contains("隐藏登录页面"));
    EXPECT_FALSE(gui::isShown<KWLoginViewController>());
    EXPECT_EQ(center().userId(), sample::parent.userId);
    EXPECT_THAT(log.events(), Contains("click_loginbutton loginState=login_success"));
}

TEST_F(LoginScreen, RefusesOnlyAnEmptyName)
{
    launch();
    gui::click("loginButton");
    EXPECT_EQ(toasts.take(), "登录名不能为空！");
    EXPECT_THAT(service.requests(sessionEndpoint), IsEmpty());

    // One space is not an empty name: it is sent untrimmed, and the empty password is not stopped
    // on the device either.
    signInByClicks({" ", "", ""});
    EXPECT_EQ(service.lastRequest(sessionEndpoint)["account"], " ");
    EXPECT_EQ(service.lastRequest(sessionEndpoint)["pass"], "d41d8cd98f00b204e9800998ecf8427e");
}

TEST_F(LoginScreen, SaysWhyASignInFailedAndStays)
{
    launch();
    const LogRecorder log;
    // Takes the toast, then checks that the loading sign is gone and that the login screen is
    // still on top, so the next attempt can start from it.
    const auto expectToast = [this](const demo::Login& login, const QString& text) {
        signInByClicks(login);
        EXPECT_EQ(toasts.take(), text);
        EXPECT_FALSE(gui::isLoading()) << text.toStdString();
        top<KWLoginViewController>();
    };

    expectToast(sample::student, "学生账号无法登录家长端哦！");
    EXPECT_THAT(log.events(), ElementsAre("click_loginoutbutton loginState=login_fail"));
    // A dropped connection and, further down, account information without candidateDetail give the
    // same general text, while a refusal with a message of its own shows that message.
    service.once(sessionEndpoint).drop();
    expectToast(sample::parent, "服务器吓cry了！呆会儿试试吧");
    // The session request passes here and the second step fails, which must keep the user on the
    // login screen too.
    service.once(accountInfoEndpoint).failWith(10007, "资料暂不可用");
    expectToast(sample::parent, "资料暂不可用");
    service.once(accountInfoEndpoint).setMember("candidateDetail", QJsonValue::Undefined);
    expectToast(sample::parent, "服务器吓cry了！呆会儿试试吧");

    // These two refusals come as an alert to confirm, not as a toast.
    const std::pair<demo::Login, QString> refusals[]{
        {{"13900000000", sample::parent.password, ""}, "账号不存在，请检查后重新输入"},
        {{sample::parent.name, "wrong", ""}, "密码错误，请重新输入"}};
    for (const auto& [login, text] : refusals) {
        signInByClicks(login);
        EXPECT_EQ(confirmAlert(), text);
    }
    // Four calls of expectToast, four toasts: the alerts above raised none in addition.
    EXPECT_EQ(toasts.texts().size(), 4);
}

TEST_F(LoginScreen, LeadsToRegistrationResetBindingAndHelp)
{
    launch();
    gui::clickText("注册");
    EXPECT_EQ(topScreen()->title(), "注册家长账号");
    goBack();
    gui::clickText("忘记密码？");
    EXPECT_EQ(topScreen()->title(), "忘记密码");
    goBack();
    // An account that still lacks a child or a phone leads to the matching binding screen. The
    // absence of toasts checked below shows that this is not reported as an error.
    signInByClicks(sample::withoutChild);
    EXPECT_EQ(topScreen()->title(), "绑定学生");
    goBack();
    signInByClicks(sample::withoutPhone);
    EXPECT_EQ(topScreen()->title(), "绑定手机");
    goBack();
    EXPECT_THAT(toasts.texts(), IsEmpty());

    gui::clickText("登录问题");
    EXPECT_EQ(top<KWWebViewController>()->urlStr, service.url("/#/registerhelp"));
    EXPECT_EQ(topScreen()->title(), "登录注册帮助");
}

TEST_F(LoginScreen, OffersTheHistoryMostRecentFirst)
{
    // Gives this parent a known password, stored as the service keeps it, so a history row that
    // filled in the other login's password would be noticed.
    service.accounts()[sample::otherParent].passwordDigest = digest::md5("other-secret");
    launchWithHistory({{sample::otherParent.name, "other-secret", ""}, sample::parent});
    EXPECT_THAT(fields(), ElementsAre(sample::parent.name, sample::parent.password));

    gui::click("pullButton");
    EXPECT_THAT(historyRows(), ElementsAre(sample::parent.name, sample::otherParent.name));
    // The open history covers the button. If the click went through, the registration screen would
    // be on top and the check after it would fail.
    gui::click("registerButton");
    EXPECT_FALSE(gui::isShown<KWTableView>({}, topScreen())) << "a tap beside the history only closes it";
    top<KWLoginViewController>();

    gui::click("pullButton");
    EXPECT_FALSE(gui::find("loginButton")->isEnabled());
    gui::clickText(sample::otherParent.name);
    EXPECT_THAT(fields(), ElementsAre(sample::otherParent.name, "other-secret"));
    gui::click("loginButton");
    settle();
    EXPECT_EQ(center().userId(), sample::otherParent.userId);
}

TEST_F(LoginScreen, ClearButtonsShowWhileTheirFieldIsEdited)
{
    launchWithHistory({sample::parent});
    // Clicking a field starts editing it. Only that field's clear button may show, and it must
    // leave the other field's text alone.
    gui::click("passwordTextField");
    EXPECT_FALSE(gui::isShown("nameClearButton"));
    gui::click("passwordClearButton");
    EXPECT_THAT(fields(), ElementsAre(sample::parent.name, ""));

    gui::click("loginNameTextField");
    EXPECT_FALSE(gui::isShown("passwordClearButton"));
    gui::click("nameClearButton");
    EXPECT_THAT(fields(), ElementsAre("", ""));
}

TEST_F(LoginScreen, DeletesHistoryRowsDownToTheLast)
{
    launchWithHistory({sample::otherParent, sample::parent});
    // The database file kept under the user's id. Its content does not matter here, only that it
    // disappears with the history row.
    const QString accountFile = paths::library() + "/" + sample::otherParent.userId + ".sqlite";
    ASSERT_TRUE(paths::writeAtomically(accountFile, "old"));
    gui::click("pullButton");

    // Most recent first, so row 1 is otherParent. The fields belong to row 0 and must not change.
    deleteHistoryRow(1);
    EXPECT_THAT(historyRows(), ElementsAre(sample::parent.name));
    EXPECT_THAT(fields(), ElementsAre(sample::parent.name, sample::parent.password));
    EXPECT_FALSE(QFile::exists(accountFile));

    // With the last row gone there is nothing to pull down or to fill in, and the stored history
    // is empty as well. The sign-in below shows that the screen still works in that state.
    deleteHistoryRow(0);
    EXPECT_THAT(fields(), ElementsAre("", ""));
    EXPECT_FALSE(gui::isShown("pullButton"));
    EXPECT_THAT(center().fetchUserInputLoginNameAndInputPassword(), IsEmpty());
    signInByClicks();
    EXPECT_FALSE(gui::isShown<KWLoginViewController>());
}

TEST_F(LoginScreen, DeletesTheRowsOwnAccountForGoodAfterTheStoreWasReordered)
{
    launchWithHistory({sample::otherParent, sample::parent});
    // The session reply moves otherParent to the front of the store, while the failed second step
    // leaves the screen up with its former order.
    service.once(accountInfoEndpoint).failWith(500);
    signInByClicks(sample::otherParent);

    gui::click("pullButton");
    // Row 1 on the screen is still otherParent, but position 1 in the store is now sample::parent.
    // Deleting by position would remove the wrong account.
    deleteHistoryRow(1);

    // A new launch shows the history as stored, so the row was not merely taken off the screen.
    launch();
    gui::click("pullButton");
    EXPECT_THAT(historyRows(), ElementsAre(sample::parent.name));
}

TEST_F(LoginScreen, TestAccountsComeFromTheSettingOnly)
{
    launch();
    // No accounts are set at this point, so the action must leave the fields empty.
    top<KWLoginViewController>()->autoFillForTestAction();
    EXPECT_THAT(fields(), ElementsAre("", ""));

    KWEnvManager::sharedInstance().testAccounts = {{"one", "1"}, {"two", "2"}};
    // The third call starts again with the first account: one, two, one.
    for (const QStringList& expected : {QStringList{"one", "1"}, {"two", "2"}, {"one", "1"}}) {
        top<KWLoginViewController>()->autoFillForTestAction();
        EXPECT_EQ(fields(), expected);
    }
}

TEST_F(LoginScreen, OnlyDevelopersCanSwitchTheEnvironment)
{
    launch();
    EXPECT_FALSE(gui::showsText("测试环境"));

    // Has to be set before the launch, since the screen launched without it does not offer the
    // choice. The guard unsets it however the test ends, so later tests do not inherit it.
    qputenv("QUILLMARK_DEVELOPMENT", "1");
    const auto restore = qScopeGuard([] { qunsetenv("QUILLMARK_DEVELOPMENT"); });
    launch();
    gui::clickText("测试环境");
    EXPECT_TRUE(center().isDevelopment());
    EXPECT_EQ(KWEnvManager::sharedInstance().sessionCookieName, "qvk-test-session-id");
}

TEST_F(LoginScreen, SelectsTheFirstTabOnceTheWatchedListHoldsTwoItems)
{
    launch();
    ManualClock clock;
    routes().selectTab(Routes::Tab::Me);
    // Holds one item to begin with. The pointer is shared, so the running check sees the item
    // appended later.
    const auto list = std::make_shared<QVariantList>(1);
    top<KWLoginViewController>()->recursiveCheckArrCount(list);

    // A full second of checks with one item must not select the tab; 10 ms after the second item
    // arrives, it must be selected.
    clock.advance(1s);
    EXPECT_EQ(app->controller.tabBarController()->selectedTab(), Routes::Tab::Me);
    list->append(2);
    clock.advance(10ms);
    EXPECT_EQ(app->controller.tabBarController()->selectedTab(), Routes::Tab::Child);
}

} // namespace
