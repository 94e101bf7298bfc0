#include "AccountScreenTest.h"
#include "account/model/KWAccountCenterService.h"
#include "account/model/KWLogInAndOutService.h"
#include "account/view/KWMineBindingPersonalInformationViewController.h"
#include "account/view/KWMineBindingTelephoneNumberViewController.h"
#include "account/view/KWMineBindingUserNameViewController.h"
#include "account/view/KWMineEditPasswordViewController.h"
#include "app/KWEnvManager.h"
#include "platform/Digest.h"
#include "ui/KWAlertView.h"

using namespace testing;
namespace sample = demo::sample;

namespace {

constexpr auto passwordEndpoint = "PUT /v1/user-center/password";
constexpr auto nameEndpoint = "PUT /v1/user-center/account-info";

class AccountCenter : public AccountScreenTest {
protected:
    void typePasswords(const QString& original, const QString& password, const QString& confirmation)
    {
        gui::type("originalTextField", original);
        gui::type("newTextField", password);
        gui::type("confirmTextField", confirmation);
    }
};

TEST_F(AccountCenter, APasswordChangeIsCheckedOnTheDeviceFirst)
{
    launchSignedIn();
    const KWViewController* opener = topScreen();
    open(new KWMineEditPasswordViewController);
    const struct {
        const char *original, *password, *confirmation, *complaint;
    } cases[] = {{"demo123", "1", "2", "原密码输入错误"},
                 {"demo1234", "12345", "12345", "请设置6位以上密码"},
                 {"demo1234", "123456", "123457", "两次输入不一致"}};
    for (const auto& [original, password, confirmation, complaint] : cases) {
        typePasswords(original, password, confirmation);
        submit();
        EXPECT_EQ(confirmAlert(), complaint);
    }
    EXPECT_THAT(service.requests(passwordEndpoint), IsEmpty());

    typePasswords("demo1234", "123456", "123456");
    service.once(passwordEndpoint).failWith(10001, "密码太简单");
    submit();
    EXPECT_EQ(toasts.take(), "密码太简单");
    EXPECT_EQ(account().password, "demo1234");

    submit();
    EXPECT_EQ(sentTo(passwordEndpoint), (Parameters{{"oldPass", digest::md5("demo1234")}, {"newPass", "123456"}}));
    EXPECT_EQ(topScreen(), opener);
}

TEST_F(AccountCenter, ANewPasswordIsStoredThoughItsScreenWasLeft)
{
    launchSignedIn();
    open(new KWMineEditPasswordViewController);
    typePasswords("demo1234", "changed", "changed");
    submitAndLeave(passwordEndpoint);
    reloadFromStore();
    EXPECT_EQ(account().password, "changed");
    EXPECT_EQ(center().accountPerferenceSetting()->userInputPassword, "changed");
}

TEST_F(AccountCenter, ANewPasswordOutlivesAChildSwitchBeforeItsReplyAndSignsInSilently)
{
    signIn();
    service.once(passwordEndpoint).hang();
    const Outcome<> changed;
    KWAccountCenterService::resetPasswordWithOriginalPassword("demo1234", "changed", changed.success(),
                                                              changed.failure());
    waitUntilHeld(passwordEndpoint);
    switchToChild(1);
    deliverHeld(passwordEndpoint);
    ASSERT_TRUE(changed.succeeds());
    EXPECT_EQ(account().password, "changed");

    const Outcome<> renewed;
    KWLogInAndOutService::loginSilently(renewed.success(), renewed.failure());
    EXPECT_TRUE(renewed.succeeds());
}

TEST_F(AccountCenter, AUserNameIsSetAfterAConfirmationAndClosedByTheNextSignIn)
{
    launchSignedIn(sample::otherParent);
    const auto* information = open(new KWMineBindingPersonalInformationViewController);
    EXPECT_THAT(gui::texts(information->contentView),
                ElementsAre("用户名", "未设置", "手机", sample::otherParent.name, "邮箱", "未绑定"));
    gui::clickText("用户名");
    gui::type("userNameTextField", "1st");
    submit();
    gui::clickText("取消");
    settle();
    EXPECT_THAT(service.requests(nameEndpoint), IsEmpty());
    submit();
    EXPECT_EQ(confirmAlert(), "用户名设置后不可修改");
    EXPECT_EQ(toasts.take(), "用户名格式不正确");

    gui::type("userNameTextField", "mother2025");
    submit();
    confirmAlert();
    EXPECT_EQ(topScreen(), information);
    gui::clickText("mother2025");
    top<KWMineBindingUserNameViewController>();

    launch();
    open(new KWMineBindingPersonalInformationViewController);
    gui::clickText("mother2025");
    top<KWMineBindingPersonalInformationViewController>();
}

TEST_F(AccountCenter, OnlyWhatIsMissingLeadsToABinding)
{
    launchSignedIn();
    const auto* information = open(new KWMineBindingPersonalInformationViewController);
    gui::clickText("手机");
    gui::clickText("邮箱");
    EXPECT_EQ(topScreen(), information);
    EXPECT_FALSE(gui::isShown<KWAlertView>());

    account().bindingEmail.clear();
    account().bindingPhoneNumber.clear();
    gui::clickText("手机");
    top<KWMineBindingTelephoneNumberViewController>();
    stack()->popViewController();
    gui::clickText("邮箱");
    EXPECT_EQ(confirmAlert(), "请到Quillmark官网" + KWEnvManager::sharedInstance().siteHost + "绑定");

    account().accountName = "school-42";
    gui::clickText("邮箱");
    EXPECT_EQ(toasts.take(), "学校分配账号，请先绑定手机激活！");
    top<KWMineBindingTelephoneNumberViewController>();
}

TEST_F(AccountCenter, ProfileUpdatesChangeOnlyTheAvatarThatTheReplyNames)
{
    signIn();
    const auto update = [](auto operation, const QVariantMap& dictionary) {
        const Outcome<> outcome;
        operation(dictionary, outcome.success(), outcome.failure());
        EXPECT_TRUE(outcome.succeeds());
    };
    const KWAccount before = account();
    update(KWAccountCenterService::updatePersionalProfileWithDictionary, {});
    update(KWAccountCenterService::updateStudyProfileWithDictionary, {{"scienceType", 2}});
    EXPECT_EQ(sentTo("PATCH /v1/user-center/study-info"), (Parameters{{"scienceType", "2"}}));
    EXPECT_EQ(account(), before);

    update(KWAccountCenterService::updatePersionalProfileWithDictionary, {{"avatar", "http://a.example/1.png?v=2"}});
    EXPECT_EQ(account().avatar, "http://a.example/1.png@base@tag=imgScale&w=100?v=2");
}

} // namespace
