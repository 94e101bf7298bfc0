#include "AccountScreenTest.h"
#include "account/view/KWMineBindingTelephoneNumberViewController.h"
#include "account/view/KWMineRegisterBindingStudentViewController.h"
#include "platform/Digest.h"
#include "ui/ActionSheet.h"

using namespace testing;
namespace sample = demo::sample;

namespace {

constexpr auto matchEndpoint = "GET /v1/student";
constexpr auto bindEndpoint = "PUT /v1/user-center/bind-student";
constexpr auto activateEndpoint = "PUT /v1/user/phone";

class Binding : public AccountScreenTest {
protected:
    void launchAndSignIn(const demo::Login& login)
    {
        launch();
        signInByClicks(login);
    }

    /// Opens the exam list from the home page once the session has expired, and takes the toast of its failure.
    void openExamListInANewSession()
    {
        service.expireSessions();
        gui::clickText("更多考试动态");
        settle();
        toasts.take();
    }

    static QString newestTotal(const demo::Pupil& child)
    {
        return "总分  " + QString::number(child.school->exams().front().results().of(child));
    }

    /// Opens a blank screen that passes for one of another feature.
    KWViewController* openStandIn(Routes::Screen identity)
    {
        KWViewController* standIn = open(new KWViewController);
        routes().identify.connect(
            [=](const KWViewController* screen) { return screen == standIn ? identity : Routes::Screen::Other; });
        return standIn;
    }
};

TEST_F(Binding, AfterCode11TheParentChoosesTheSchoolAndTheLoginWindowGoes)
{
    launchAndSignIn(sample::withoutChild);
    const demo::Pupil& child = namesake(1);
    describePupil(child.name, child.studentNumber);
    gui::clickText("学号");
    gui::clickText("添加");
    QWidget* sheet = gui::find<ActionSheet>();
    EXPECT_THAT(gui::texts(sheet), ElementsAre("请选择学校", "云溪第一中学", "青禾实验学校"));
    EXPECT_FALSE(gui::isLoading());
    EXPECT_EQ(
        sentTo(matchEndpoint),
        (Parameters{{"roleType", "2"}, {"studentName", child.name}, {"identityType", "3"}, {"identity", "20250201"}}));

    gui::clickText("青禾实验学校");
    settle();
    EXPECT_EQ(
        sentTo(bindEndpoint),
        (Parameters{{"studentId", child.id}, {"identityType", "3"}, {"identity", "20250201"}, {"deviceType", "2"}}));
    EXPECT_THAT(posted, ElementsAre("隐藏登录页面", "注册时用非法手段跳过绑定学生后，再正常绑定学生"));
    EXPECT_FALSE(loginWindowIsUp());
    expectWholeDetails(child);
    EXPECT_THAT(account().bindingStudentNumber, ElementsAre("20250201"));
}

TEST_F(Binding, TheSchoolChoiceClosesLikeAPopoverAndBindsNobody)
{
    launchAndSignIn(sample::withoutChild);
    const demo::Pupil& child = namesake(1);
    describePupil(child.name, child.studentNumber);
    gui::clickText("学号");
    auto* screen = top<KWMineRegisterBindingStudentViewController>();
    const std::function<void(QWidget*)> closings[] = {[](QWidget*) { gui::pressKey(Qt::Key_Escape); },
                                                      [](QWidget* sheet) {
                                                          gui::clickAt(sheet, {20, 20});
                                                      }};
    for (const auto& close : closings) {
        gui::clickText("添加");
        QWidget* sheet = gui::find<ActionSheet>();
        EXPECT_FALSE(gui::isShown("cancelButton", sheet)) << "no button is added";
        close(sheet);
        settle();
        EXPECT_FALSE(gui::isShown<ActionSheet>());
        EXPECT_EQ(topScreen(), screen);
    }
    EXPECT_THAT(service.requests(bindEndpoint), IsEmpty());
    EXPECT_TRUE(loginWindowIsUp());
}

TEST_F(Binding, AfterABindingTheChildsDetailsAreThoseOfASignIn)
{
    launchAndSignIn(sample::withoutChild);
    const demo::Pupil& child = namesake(0);
    describePupil(child.name, child.testTicket);
    gui::clickText("添加");
    settle();
    gui::click("meTab");
    gui::clickText("添加/切换");
    settle();
    EXPECT_THAT(rows(1), ElementsAre("学校 云溪第一中学", "学籍号 " + child.rollNumber, "学号 " + child.studentNumber,
                                     "新增学号 未绑定", "考号 " + child.testTicket, "新增准考证号 未绑定"));

    // Whatever a sign-in stamps on the record by itself set aside, a new one changes nothing.
    const auto details = [](KWAccount record) {
        record.lastLoginTimestamp.clear();
        record.cookieProperty = {};
        record.isAllowRank = false;
        return Json(record.toJson());
    };
    const KWAccount bound = account();
    signOut();
    signInByClicks(sample::withoutChild);
    settle();
    EXPECT_EQ(details(account()), details(bound));
}

TEST_F(Binding, ABindingStandsWhenTheChildsDetailsFailToCome)
{
    launchAndSignIn(sample::withoutChild);
    service.once("/mapi/v1/user-center/account-info").failWith(10001, "服务繁忙");
    describePupil(namesake(0).name, namesake(0).testTicket);
    submit();
    EXPECT_THAT(posted, ElementsAre("隐藏登录页面", "注册时用非法手段跳过绑定学生后，再正常绑定学生"));
    EXPECT_FALSE(loginWindowIsUp());
    expectCurrentChild(namesake(0));
    EXPECT_EQ(account().schoolName, "");
}

TEST_F(Binding, WithoutAMatchOrABindingTheParentStaysOnTheForm)
{
    launchAndSignIn(sample::withoutChild);
    submit();
    EXPECT_EQ(toasts.take(), "没有找到匹配的学生");
    for (const char* data : {R"({"studentId":"1"})", R"([{"schoolName":"无名学校"}])"}) {
        service.once(matchEndpoint).answerData(json(data).value());
        submit();
        EXPECT_EQ(toasts.take(), "没有找到匹配的学生") << data;
    }
    EXPECT_THAT(service.requests(bindEndpoint), IsEmpty());

    describePupil(namesake(0).name, namesake(0).testTicket);
    service.once(bindEndpoint).failWith(10001, "绑定人数已满");
    submit();
    EXPECT_EQ(toasts.take(), "绑定人数已满");
    EXPECT_FALSE(gui::isLoading());
    EXPECT_FALSE(gui::isShown<ActionSheet>());
    EXPECT_EQ(account().bindingStudentName + account().studentId, "");
    EXPECT_THAT(posted, IsEmpty());
}

TEST_F(Binding, FromInsideTheApplicationTheBoundChildBecomesCurrent)
{
    launchSignedIn();
    const std::pair<Routes::Screen, QStringList> roads[] = {
        {Routes::Screen::Home, {"注册时用非法手段跳过绑定学生后，再正常绑定学生"}},
        {Routes::Screen::ExamList, {"刚刚切换了孩子", "考分模块进入绑定，通知拉取数据"}},
        {Routes::Screen::StudyGuide, {"刚刚切换了孩子", "考分模块进入绑定，通知拉取数据"}},
        {Routes::Screen::Other, {}},
    };
    int seat = 0;
    for (const auto& [below, notifications] : roads) {
        const demo::Pupil& child = service.schools()[0].pupils()[seat++];
        const KWViewController* opener = openStandIn(below);
        open(new KWMineRegisterBindingStudentViewController);
        describePupil(child.name, child.rollNumber);
        gui::clickText("学籍证号");
        submit();
        EXPECT_EQ(topScreen(), opener);
        EXPECT_EQ(std::exchange(posted, {}), notifications);
        expectWholeDetails(child);
    }
}

TEST_F(Binding, AChildBoundFromTheExamListBecomesCurrentAndFillsTheList)
{
    launchSignedIn();
    // The school has taken the children away, and the next session has none.
    service.accounts()[sample::parent].children.clear();
    openExamListInANewSession();
    top<KWMineRegisterBindingStudentViewController>();

    const demo::Pupil& child = service.schools()[1].pupils()[3];
    describePupil(child.name, child.testTicket);
    submit();
    EXPECT_EQ(routes().identify(topScreen()), Routes::Screen::ExamList);
    gui::waitForText(newestTotal(child));
    EXPECT_EQ(topScreen()->title(), child.name + "的考试动态");
    expectWholeDetails(child);
    EXPECT_THAT(gui::texts(topScreen()).join(' ').toStdString(),
                Not(HasSubstr(service.sampleChild().school->exams().front().date.toString(Qt::ISODate).toStdString())));
}

TEST_F(Binding, APhoneBoundFromTheExamListFillsTheList)
{
    launchSignedIn({"linjianguo", sample::parent.password, sample::parent.userId});
    service.accounts()[sample::parent].phoneNumber.clear();
    openExamListInANewSession();
    top<KWMineBindingTelephoneNumberViewController>();

    provePhone(newPhone);
    submit();
    EXPECT_EQ(routes().identify(topScreen()), Routes::Screen::ExamList);
    gui::waitForText(newestTotal(service.sampleChild()));
    EXPECT_THAT(posted, ElementsAre("刚绑定完手机", "考分模块进入绑定，通知拉取数据"));
}

TEST_F(Binding, AChildBoundAfterTheScreenWasLeftIsAnnouncedAllTheSame)
{
    launchSignedIn();
    const KWViewController* opener = openStandIn(Routes::Screen::ExamList);
    open(new KWMineRegisterBindingStudentViewController);
    describePupil(namesake(0).name, namesake(0).testTicket);
    submitAndLeave(bindEndpoint);
    expectCurrentChild(namesake(0));
    EXPECT_THAT(posted, ElementsAre("刚刚切换了孩子", "考分模块进入绑定，通知拉取数据"));
    EXPECT_EQ(topScreen(), opener);
}

TEST_F(Binding, ASchoolsAccountIsActivatedWithAPhoneNumber)
{
    launchAndSignIn(sample::withoutPhone);
    gui::type("phoneNumberTextField", sample::parent.name);
    gui::click("validatorButton");
    EXPECT_EQ(toasts.take(), "手机号已被注册");

    provePhone(newPhone);
    account().bindingStudentTestTicket = {"1", "2"};
    submit();

    EXPECT_EQ(sentTo(sessionEndpoint), (Parameters{{"account", sample::withoutPhone.name},
                                                   {"pass", digest::md5(sample::withoutPhone.password)},
                                                   {"deviceType", "2"}}));
    EXPECT_THAT(posted, ElementsAre("刚绑定完手机", "隐藏登录页面"));
    EXPECT_FALSE(loginWindowIsUp());
    reloadFromStore();
    const demo::Pupil& child = *service.accounts()[sample::withoutPhone].children.first();
    expectCurrentChild(child);
    EXPECT_EQ(account().bindingPhoneNumber, newPhone);
    EXPECT_THAT(account().bindingStudentTestTicket, ElementsAre(child.testTicket));
}

TEST_F(Binding, AnActivationWhoseSessionHasExpiredFailsOnceAndCanBeRepeated)
{
    launchAndSignIn(sample::withoutPhone);
    provePhone(newPhone);
    service.expireSessions();
    submit();
    EXPECT_EQ(toasts.take(), "请先绑定手机号");
    EXPECT_FALSE(gui::isLoading());
    submit();
    EXPECT_FALSE(loginWindowIsUp());
}

TEST_F(Binding, AnActivationThatStopsShortKeepsTheLoginWindow)
{
    launchAndSignIn(sample::withoutPhone);
    const QString studentId = center().studentId();
    const QWidget* codeButton = gui::find("validatorButton");
    provePhone(newPhone);
    service.clearRequests();

    service.once(activateEndpoint).failWith(10001, "激活失败");
    submit();
    EXPECT_EQ(toasts.take(), "激活失败");
    EXPECT_TRUE(codeButton->isEnabled());
    EXPECT_THAT(service.requests(sessionEndpoint), IsEmpty());

    provePhone(newPhone);
    service.always(activateEndpoint).answerData(QJsonObject());
    service.once(sessionEndpoint).failWith(10001, "登录失败");
    submit();
    EXPECT_EQ(toasts.take(), "登录失败");
    EXPECT_FALSE(codeButton->isEnabled());

    service.once(sessionEndpoint).answerData(QJsonObject());
    submit();
    EXPECT_EQ(toasts.take(), "服务器吓cry了！呆会儿试试吧");
    EXPECT_THAT(posted, ElementsAre("刚绑定完手机"));
    EXPECT_EQ(center().studentId(), studentId);
    EXPECT_TRUE(loginWindowIsUp());
    EXPECT_FALSE(gui::isLoading());
}

TEST_F(Binding, APhoneBoundAboveTheHomePagePopsOneScreenButBackGoesHome)
{
    launchSignedIn();
    const KWViewController* home = topScreen();
    const KWViewController* opener = open(new KWViewController);
    routes().identify.connect([home](const KWViewController* screen) {
        return screen == home ? Routes::Screen::Home : Routes::Screen::Other;
    });

    open(new KWMineBindingTelephoneNumberViewController);
    submit();
    EXPECT_EQ(confirmAlert(), "输入手机格式有误");
    gui::type("phoneNumberTextField", sample::otherParent.name);
    submit();
    EXPECT_EQ(confirmAlert(), "验证码必须为6位");
    gui::click("validatorButton");
    EXPECT_EQ(confirmAlert(), "手机号已被注册");

    provePhone(newPhone);
    submit();
    EXPECT_EQ(sentTo("POST /v1/user-center/bind-phone"), (Parameters{{"phoneNumber", newPhone}}));
    EXPECT_THAT(service.requests(activateEndpoint), IsEmpty());
    EXPECT_EQ(account().bindingPhoneNumber, newPhone);
    EXPECT_THAT(posted, ElementsAre("刚绑定完手机"));
    EXPECT_EQ(topScreen(), opener);

    open(new KWMineBindingTelephoneNumberViewController);
    goBack();
    EXPECT_EQ(topScreen(), home);
}

} // namespace
