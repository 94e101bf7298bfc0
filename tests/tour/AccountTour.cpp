/*
 * Walks through registration, password recovery, the list of children and the account bindings,
 * and takes a picture of each screen on the way. The steps are clicks and typed text against the
 * demo service, so each test depends on the screen that its previous step left on top. A second
 * picture of the same screen class gets a name of its own, such as "help" or "filled".
 */
#include "Tour.h"
#include "account/view/KWChildsViewController.h"
#include "account/view/KWMineAddRollNoViewController.h"
#include "account/view/KWMineAddStudentNumberViewController.h"
#include "account/view/KWMineAddTestTicketViewController.h"
#include "account/view/KWMineBindingPersonalInformationViewController.h"
#include "account/view/KWMineBindingTelephoneNumberViewController.h"
#include "account/view/KWMineBindingUserNameViewController.h"
#include "account/view/KWMineEditPasswordViewController.h"
#include "account/view/KWMineForegetPasswordViewController.h"
#include "account/view/KWMineRegisterBindingStudentViewController.h"
#include "account/view/KWMineRegisterValidatorHelpViewController.h"
#include "account/view/KWMineRegisterViewController.h"
#include "account/view/KWMineResetPasswordViewController.h"
#include "demo/TextMessages.h"
#include "support/ManualClock.h"
#include "support/gui/Web.h"

namespace {

// Fills in the phone number, asks for a code and types the one that the demo service sent to that
// number. The screen on top must have both text fields and the button. It serves registration and
// recovery alike.
void provePhone(demo::DemoService& service, const QString& phoneNumber)
{
    // Asks the service anew at each call, so the wait below sees the message as soon as it is
    // there.
    const auto code = [&] { return service.state<demo::TextMessages>().codeFor(phoneNumber); };
    gui::type("phoneNumberTextField", phoneNumber);
    gui::click("validatorButton");
    ASSERT_TRUE(waitUntil([&] { return !code().isEmpty(); }));
    gui::type("validatorTextField", code());
}

} // namespace

TEST_F(Tour, AccountRegistration)
{
    ManualClock clock;
    launch();
    gui::clickText("注册");
    picture<KWMineRegisterViewController>();
    gui::click("findValidatorButton");
    picture<KWMineRegisterViewController>("help");
    confirmAlert();
    // The demo parent already has an account under this number, which leads to the "taken"
    // picture. A fresh number replaces it below.
    gui::type("phoneNumberTextField", demo::sample::parent.name);
    gui::click("validatorButton");
    picture<KWMineRegisterViewController>("taken");
    gui::clickText("换个号码");
    gui::type("passwordTextField", "demo1234");
    provePhone(service, "13912345678");
    picture<KWMineRegisterViewController>("filled");

    gui::click("redButton");
    picture<KWMineRegisterBindingStudentViewController>("help");
    // The time moves on while the help is still open, so the plain form is pictured six seconds
    // later and without the alert.
    clock.advance(6s);
    confirmAlert();
    picture<KWMineRegisterBindingStudentViewController>();
    // Name and student number must come from the same pupil. The search then offers schools, and
    // the pupil's own is the one clicked.
    const demo::Pupil& child = service.schools().front().namesake();
    gui::type("nameTextField", child.name);
    gui::clickText("学号");
    gui::type("certificateTextField", child.studentNumber);
    gui::click("redButton");
    picture<KWMineRegisterBindingStudentViewController>("schools");

    gui::clickText(child.school->plan.name);
    // Choosing the school has to take effect before the tab bar is used.
    settle();
    gui::click("meTab");
    gui::clickText("添加/切换");
    picture<KWChildsViewController>("after-binding");
}

TEST_F(Tour, AccountRecovery)
{
    launch();
    // An account without a phone number is led to the binding screen first. Going back from there
    // returns to the login form, where the forgotten password is offered.
    signInByClicks(demo::sample::withoutPhone);
    picture<KWMineBindingTelephoneNumberViewController>();
    goBack();

    gui::clickText("忘记密码？");
    picture<KWMineForegetPasswordViewController>();
    gui::click("findPasswordButton");
    picture<KWMineForegetPasswordViewController>("help");
    confirmAlert();
    // Recovery needs the number of an existing account, unlike registration, which refuses it.
    provePhone(service, demo::sample::parent.name);
    gui::click("redButton");
    picture<KWMineResetPasswordViewController>();

    // Opened directly instead of by a click. The help is a web page that loads on its own, so the
    // picture has to wait for its text.
    web::waitForText(open(new KWMineRegisterValidatorHelpViewController)->webView, "短信还没到？");
    picture<KWMineRegisterValidatorHelpViewController>();
}

TEST_F(Tour, AccountChildren)
{
    launchSignedIn();
    selectTab(Routes::Tab::Me);
    gui::clickText("添加/切换");
    picture<KWChildsViewController>();
    gui::clickText("林晓晴");
    picture<KWChildsViewController>("switched");
    gui::clickText("新增学籍号");
    picture<KWMineAddRollNoViewController>();
    // All three ways to add a number start from the list of children, so each visit but the last
    // ends by going back to it.
    goBack();
    gui::clickText("新增学号");
    picture<KWMineAddStudentNumberViewController>();
    goBack();
    gui::clickText("新增准考证号");
    picture<KWMineAddTestTicketViewController>();
}

TEST_F(Tour, AccountBindings)
{
    launchSignedIn(demo::sample::otherParent);
    selectTab(Routes::Tab::Me);
    gui::clickText("添加/切换");
    picture<KWChildsViewController>("one-child");
    gui::click("addButton");
    picture<KWMineRegisterBindingStudentViewController>("add-child");
    goBack();
    // The first step back leaves the binding form, the second the list of children. Only then is
    // the avatar in reach.
    goBack();
    gui::click("avatarButton");
    gui::clickText("修改密码");
    picture<KWMineEditPasswordViewController>();
    goBack();
    gui::clickText("账号绑定");
    picture<KWMineBindingPersonalInformationViewController>();
    gui::clickText("用户名");
    picture<KWMineBindingUserNameViewController>();
}
