/*
 * Walks through registration and the reset of a forgotten password, from the link on the login
 * screen to the finished account, and checks the order of the input checks and what a failed reply
 * leaves untouched. Both flows first prove a phone number with a code, whose button counts down.
 * The tests that wait for a countdown create a ManualClock before the screen opens and advance it
 * by hand.
 */
#include "AccountScreenTest.h"
#include "account/model/KWRegisterService.h"
#include "account/view/KWLoginViewController.h"
#include "account/view/KWMineForegetPasswordViewController.h"
#include "account/view/KWMineResetPasswordViewController.h"
#include "net/KWNetworkUtil.h"
#include "support/ManualClock.h"
#include "ui/KWAlertView.h"

using namespace testing;
namespace sample = demo::sample;

namespace {

constexpr auto registerEndpoint = "POST /v1/user";
constexpr auto codeEndpoint = "/mapi/v1/validation/verification-msg";
constexpr auto checkEndpoint = "GET /v1/validation/retrieving-msg-result";

class Registration : public AccountScreenTest {
protected:
    // Launches without signing in, which brings up the login screen, and follows one of its links
    // by the visible text.
    void openFromLogin(const QString& link)
    {
        launch();
        gui::clickText(link);
        settle();
    }
};

TEST_F(Registration, ANewParentRegistersBindsAChildAndLandsOnTheTabBar)
{
    ManualClock clock;
    openFromLogin("注册");
    // Plus, space and ampersand have a meaning of their own in an encoded form. The request
    // checked below must carry the password exactly as typed.
    gui::type("passwordTextField", "a+b &c");
    provePhone(newPhone);
    // Read before the submit, because the form is left once the registration succeeds.
    const QString code = gui::textOf(gui::find("validatorTextField"));
    submit();
    EXPECT_EQ(sentTo(codeEndpoint), (Parameters{{"phoneNumber", newPhone}, {"roleType", "2"}}));
    EXPECT_EQ(sentTo(registerEndpoint), (Parameters{{"roleType", "2"},
                                                    {"phoneNumber", newPhone},
                                                    {"pass", "a+b &c"},
                                                    {"verifyCode", code},
                                                    {"deviceType", "2"}}));
    // Checks the new account as stored, including that it holds the session now in use.
    reloadFromStore();
    EXPECT_EQ(account().bindingPhoneNumber, newPhone);
    EXPECT_TRUE(account().isAllowSetAccountName);
    EXPECT_EQ(account().cookieProperty, KWNetworkUtil::sessionCookie());

    const Button* confirm = gui::find<KWAlertView>()->confirmButton;
    EXPECT_EQ(confirm->title(), "我知道了 (5)");
    EXPECT_FALSE(confirm->isEnabled());
    // The button counts from 5 and cannot be pressed meanwhile; six seconds take it past the end,
    // so the alert can be confirmed.
    clock.advance(6s);
    EXPECT_THAT(confirmAlert().toStdString(), HasSubstr("绑定学生 温馨提示"));

    const demo::Pupil& child = service.sampleChild();
    describePupil(child.name, child.testTicket);
    gui::clickText("绑定");
    settle();
    EXPECT_THAT(posted, ElementsAre("完成了注册流程", "隐藏登录页面"));
    EXPECT_FALSE(loginWindowIsUp());
    EXPECT_TRUE(gui::isShown("tabBar"));
    reloadFromStore();
    expectWholeDetails(child);

    // Starting again without typing anything still yields the school, so the registration must
    // have left a login that can be used again.
    launch();
    EXPECT_EQ(account().schoolName, "云溪第一中学") << "the stored login signs in silently";
}

TEST_F(Registration, BackFromTheBindingSkipsTheFinishedForm)
{
    ManualClock clock;
    openFromLogin("注册");
    gui::type("passwordTextField", "123456");
    provePhone(newPhone);
    submit();
    clock.advance(6s);
    confirmAlert();
    // Going back from the binding must land on the login screen: the account exists already, and
    // the form would only try to register it again.
    goBack();
    top<KWLoginViewController>();
}

TEST_F(Registration, ChecksPhonePasswordAndCodeInThatOrder)
{
    openFromLogin("注册");
    // The phone field is still empty, so asking for a code checks the number before anything is
    // sent.
    gui::click("validatorButton");
    EXPECT_EQ(confirmAlert(), "输入手机格式有误");

    const QWidget* next = gui::find("redButton");
    gui::type("phoneNumberTextField", "1");
    gui::type("passwordTextField", "1");
    gui::type("validatorTextField", "1");
    EXPECT_FALSE(next->isEnabled());
    // Goes on in the code field, typed last. One character in each field leaves the button off and
    // the code 12 turns it on, although none of the inputs is valid yet; the real checks run on
    // submit.
    gui::typeKeys("2");
    EXPECT_TRUE(next->isEnabled());

    // Each case is good up to the field it complains about. The first has three bad inputs, a
    // phone of 10 digits among them, and must name the phone only. The last two put the code at 5
    // and 7 characters, on both sides of the required 6.
    const struct {
        const char *phone, *password, *code, *complaint;
    } cases[] = {{"1391234567", "1", "1", "输入手机格式有误"},
                 {newPhone, "12345", "1", "请设置6位以上密码"},
                 {newPhone, "123456", "12345", "验证码必须为6位"},
                 {newPhone, "123456", "1234567", "验证码必须为6位"}};
    for (const auto& [phone, password, code, complaint] : cases) {
        gui::type("phoneNumberTextField", phone);
        gui::type("passwordTextField", password);
        gui::type("validatorTextField", code);
        submit();
        EXPECT_EQ(confirmAlert(), complaint);
    }
    // Everything so far was turned down on the device, so neither endpoint may have been asked.
    EXPECT_THAT(service.requests(registerEndpoint) + service.requests(codeEndpoint), IsEmpty());

    // The phone and password of the last case are still in place. Six letters satisfy the length
    // check, so this code reaches the service and is refused there.
    gui::type("validatorTextField", "abcdef");
    submit();
    EXPECT_EQ(toasts.take(), "验证码错误或已失效");
    EXPECT_FALSE(gui::isLoading());
    EXPECT_EQ(center().account(), nullptr);
}

TEST_F(Registration, TheCodeButtonCountsDownFor61SecondsOrUntilAFailure)
{
    ManualClock clock;
    openFromLogin("注册");
    const auto* button = gui::find<Button>("validatorButton");
    EXPECT_EQ(button->title(), "获取验证码");
    provePhone(newPhone);
    EXPECT_EQ(button->title(), "60秒");
    // The title starts at 60 and reaches 0 after 60 seconds, with the button still off. One more
    // second releases it, which makes 61.
    clock.advance(60s);
    EXPECT_EQ(button->title(), "0秒");
    EXPECT_FALSE(button->isEnabled());
    clock.advance(1s);
    EXPECT_EQ(button->title(), "重新获取验证码");

    service.once(codeEndpoint).failWith(10001, "发送太频繁").hang();
    gui::click("validatorButton");
    waitUntilHeld(codeEndpoint);
    // The countdown starts with the click and not with the reply, which is still held here.
    EXPECT_EQ(button->title(), "60秒");
    service.release();
    EXPECT_EQ(toasts.take(), "发送太频繁");
    // Two seconds instead of the full 61 are enough after a failure.
    clock.advance(2s);
    EXPECT_EQ(button->title(), "重新获取验证码");
    EXPECT_TRUE(button->isEnabled());
}

TEST_F(Registration, ATakenNumberOffersTheLoginWithWhatWasTyped)
{
    openFromLogin("注册");
    gui::type("passwordTextField", sample::parent.password);
    gui::type("phoneNumberTextField", sample::parent.name);
    // The taken number is noticed when the code is requested, and the alert offers to use another
    // one.
    gui::click("validatorButton");
    gui::clickText("换个号码");

    // The same can come out at the registration itself. That alert leads to the login screen,
    // where the button works without further typing because name and password were carried over.
    service.once(registerEndpoint).failWith(9910);
    gui::type("validatorTextField", "123456");
    submit();
    gui::clickText("去登陆");
    top<KWLoginViewController>();
    gui::click("loginButton");
    settle();
    EXPECT_EQ(center().userId(), sample::parent.userId);
}

TEST_F(Registration, AReplyWithoutAUserLeavesTheFormerAccountAndItsSession)
{
    signIn();
    const KWAccount before = account();
    auto& messages = service.state<demo::TextMessages>();
    // Uses a code the service really issued, so the missing userId is the only thing wrong with
    // the reply.
    messages.sendCode(newPhone);
    service.once(registerEndpoint).setMember("userId", QJsonValue::Undefined);

    const Outcome<> outcome;
    KWRegisterService::registerWithPhoneNumber(newPhone, "123456", messages.codeFor(newPhone), outcome.success(),
                                               outcome.failure());
    ASSERT_TRUE(outcome.fails());
    // The new user must not have replaced the account, the session in use or the list of known
    // accounts.
    EXPECT_EQ(account(), before);
    EXPECT_EQ(KWNetworkUtil::sessionCookie(), before.cookieProperty);
    EXPECT_THAT(center().listAllAccountId(), ElementsAre(sample::parent.userId));
}

TEST_F(Registration, AForgottenPasswordIsResetAndThenSignsIn)
{
    openFromLogin("忘记密码？");
    EXPECT_FALSE(gui::find("redButton")->isEnabled());
    provePhone(sample::parent.name);
    submit();
    top<KWMineResetPasswordViewController>();

    const auto reset = [this](const char* password, const char* confirmation) {
        gui::type("inputTextField", password);
        gui::type("confirmTextField", confirmation);
        submit();
    };
    // Too short and different at once: the length is complained about first. The next pair has a
    // valid password of 6 characters and fails on the comparison.
    reset("12345", "54321");
    EXPECT_EQ(confirmAlert(), "请设置6位以上密码");
    reset("123456", "12345");
    EXPECT_EQ(confirmAlert(), "两次输入不一致");
    reset("新的密码+1", "新的密码+1");

    top<KWLoginViewController>();
    // The reset does not sign anyone in; the new password, with its non-ASCII characters and plus
    // sign, has to work in an ordinary sign-in.
    EXPECT_EQ(center().account(), nullptr);
    signInByClicks({sample::parent.name, "新的密码+1", ""});
    EXPECT_FALSE(loginWindowIsUp());
}

TEST_F(Registration, ACodeCheckWithoutATokenFails)
{
    openFromLogin("忘记密码？");
    provePhone(sample::parent.name);
    // The check reports success but brings no data, so there is no token for the reset screen and
    // the form must stay.
    service.once(checkEndpoint).answerData(QJsonValue::Undefined);
    submit();
    toasts.take();
    top<KWMineForegetPasswordViewController>();
    EXPECT_FALSE(gui::isLoading());
    // The button is free again at once, without waiting for the countdown to run out.
    EXPECT_EQ(gui::textOf(gui::find("validatorButton")), "重新获取验证码");
}

} // namespace
