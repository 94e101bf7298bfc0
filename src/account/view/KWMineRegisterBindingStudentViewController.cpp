#include "account/view/KWMineRegisterBindingStudentViewController.h"

#include "account/view/KWChildsViewController.h"
#include "account/view/KWLoginViewController.h"
#include "account/view/KWMineRegisterViewController.h"
#include "app/KWEnvManager.h"
#include "app/KWNotifications.h"
#include "app/Routes.h"
#include "platform/Format.h"
#include "platform/Lifetime.h"
#include "platform/NotificationCenter.h"
#include "ui/ActionSheet.h"
#include "ui/KWAlertView.h"
#include "ui/KWButton.h"
#include "ui/KWNavigationController.h"
#include "ui/KWToast.h"
#include "ui/SegmentedControl.h"

namespace {

constexpr int forcedReadingSeconds = 5;

constexpr auto helpText =
    "1、手机注册后，手机号是登录账号。但系统不能凭借手机知道你的孩子是谁，从而提供孩子的考试成绩给你。\n"
    "2、要想获取孩子的成绩，系统需要知道你的孩子是谁，所以需要你填写孩子的真实姓名+准考证号/学号/学籍号进行匹配"
    "（证件号需要根据学校考试时在试卷上填写的号码，例如学校使用的考号进行的考试，填写学籍号是无法匹配的）\n"
    "3、如果确认已经填写正确了姓名+证件号仍然提示无法匹配到学生。通常是学校建立数据时出错了，"
    "例如系统中的名字错了，导致无法匹配。这时候你可以拨打%@免费电话咨询Quillmark客服，或在Quillmark网站 %@ "
    "咨询QQ客服。\n"
    "4、Quillmark是提供给学校的阅卷系统的一环，阅卷的操作都是学校老师在进行，Quillmark显示学校阅卷完毕后发布的成绩。"
    "如果出现批改错误等问题请咨询班主任老师，Quillmark客服或者工作人员无权修改你孩子的分数。\n"
    "\n"
    "绑定学生 温馨提示\n"
    "绑定孩子才可以查看考试成绩哦。如果不清楚学号/准考证号等，或您的孩子信息输入正确仍无法绑定，"
    "请与学校核实学生相关信息是否一致。";

/// What differs between the ways that lead to the screen.
struct Road {
    QString title = "绑定学生";
    QString buttonTitle = "添加";
    bool forcesHelp = false;
    bool makesChildCurrent = true;
    QStringList notifications{};
    /// On the login window's stack the screen goes away with that window instead.
    bool pops = true;
};

Road roadFrom(const KWViewController* below, bool isAboveScoreList)
{
    using namespace KWNotification;
    if (qobject_cast<const KWMineRegisterViewController*>(below)) {
        return {.buttonTitle = "绑定",
                .forcesHelp = true,
                .notifications = {registrationFinished, hideLoginPage},
                .pops = false};
    }
    if (qobject_cast<const KWLoginViewController*>(below))
        return {.notifications = {hideLoginPage, studentBoundAfterSkipping}, .pops = false};
    if (qobject_cast<const KWChildsViewController*>(below))
        return {.title = "添加孩子", .makesChildCurrent = false};

    // The list below asked for this binding, and fetches again for the new child.
    if (isAboveScoreList)
        return {.notifications = {childSwitched, scoreBindingFinished}};
    if (routes().identify(below) == Routes::Screen::Home)
        return {.notifications = {studentBoundAfterSkipping}};
    return {};
}

/// Offers no cancel button; Esc or a tap beside it closes it as a popover closes, and binds nobody.
class SchoolChoice : public ActionSheet {
public:
    SchoolChoice()
        : ActionSheet("请选择学校")
    {
        cancelButton->hide();
    }
};

} // namespace

KWMineRegisterBindingStudentViewController::KWMineRegisterBindingStudentViewController()
    : KWFormViewController({}, new KWButton(KWButton::Style::Main))
    , nameTextField(formField("请输入真实姓名。否则无法查分"))
    , certificateTextField(formField("请输入准考证号或学籍号或学号"))
    , segmentControl(new SegmentedControl({.fontSize = 15, .titleInset = 11}, {"准考证号", "学籍证号", "学号"}))
    , bindingQuestionButton(linkButton("绑定有疑问？"))
{
    KW_NAME_VIEWS(nameTextField, certificateTextField, segmentControl, bindingQuestionButton);
    auto* form = new KWFormView({{"孩子姓名", nameTextField},
                                 {"证件类型", row({flex(withHeight(segmentControl, 32))})},
                                 {"证件号码", certificateTextField}});
    setUpViews(padded(form, {0, 15, 0, 5}), {bindingQuestionButton});
    endEditingOnReturn({nameTextField, certificateTextField});
    onTap(bindingQuestionButton, [this] { readAlertActionWithIsForce(false); });
}

void KWMineRegisterBindingStudentViewController::viewDidLoad()
{
    const Road road = roadFrom(screenBelow(), isAboveScoreList());
    setTitle(road.title);
    redButton->setTitle(road.buttonTitle);
}

void KWMineRegisterBindingStudentViewController::viewDidAppear()
{
    if (roadFrom(screenBelow(), isAboveScoreList()).forcesHelp)
        readAlertActionWithIsForce(true);
}

void KWMineRegisterBindingStudentViewController::backAction()
{
    KWNavigationController* stack = navigationController();
    if (stack && qobject_cast<KWLoginViewController*>(stack->rootViewController()))
        stack->popToRootViewController();
    else
        KWViewController::backAction();
}

void KWMineRegisterBindingStudentViewController::readAlertActionWithIsForce(bool isForce)
{
    const KWEnvManager& environment = KWEnvManager::sharedInstance();
    KWAlertView* alert =
        showHelp("请认真阅读，以保证您可以查到成绩", format::fill(helpText, environment.hotline, environment.siteHost));
    if (isForce)
        alert->disableInteractiveForSeconds(forcedReadingSeconds);
}

KWIdentityType KWMineRegisterBindingStudentViewController::identityType() const
{
    return KWIdentityType(segmentControl->selectedIndex() + 1);
}

void KWMineRegisterBindingStudentViewController::redButtonAction()
{
    showLoadingView();
    KWRegisterService::matchStudentWithRoleType(
        KWAccount::ParentRole, nameTextField->text(), identityType(), certificateTextField->text(),
        whileAlive(this, [this](const QList<KWStudentMatch>& matches) { matchesArrived(matches); }), showFailure());
}

void KWMineRegisterBindingStudentViewController::matchesArrived(const QList<KWStudentMatch>& matches)
{
    if (matches.size() == 1)
        return bindStudent(matches.first().studentId);
    hideLoadingView();
    if (matches.isEmpty())
        return KWToast::showInfo("没有找到匹配的学生");

    auto* choice = new SchoolChoice;
    for (const KWStudentMatch& match : matches)
        choice->addAction(match.schoolName, whileAlive(this, [this, match] { bindStudent(match.studentId); }));
    choice->show();
}

void KWMineRegisterBindingStudentViewController::bindStudent(const QString& studentId)
{
    const Road road = roadFrom(screenBelow(), isAboveScoreList());
    // The account has its child even when the screen has been left, so the others are told in any case.
    const auto bound = [road, stopWaiting = stopWaiting(), finish = finish()] {
        stopWaiting();
        for (const QString& name : road.notifications)
            NotificationCenter::post(name);
        if (road.pops)
            finish();
    };
    showLoadingView();
    KWRegisterService::bindStudentWithStudentId(studentId, nameTextField->text(), identityType(),
                                                certificateTextField->text(), road.makesChildCurrent, bound,
                                                showFailure());
}
