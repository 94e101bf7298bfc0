#include "account/view/KWMineBindingTelephoneNumberViewController.h"

#include "account/model/KWAccountCenterService.h"
#include "account/model/KWRegisterService.h"
#include "account/view/KWLoginViewController.h"
#include "app/KWEnvManager.h"
#include "app/KWNotifications.h"
#include "app/Routes.h"
#include "platform/Lifetime.h"
#include "platform/NotificationCenter.h"
#include "ui/KWAlertView.h"
#include "ui/KWNavigationController.h"
#include "ui/KWToast.h"
#include "ui/KWYellowButton.h"
#include "ui/web/KWWebViewController.h"

using namespace std::chrono_literals;

KWMineBindingTelephoneNumberViewController::KWMineBindingTelephoneNumberViewController()
    : KWValidatorFormViewController("绑定手机", "请输入中国大陆11位手机号码", new KWYellowButton("绑定手机"))
{
    setUpViews(padded(phoneAndCodeForm(), {0, 20, 0, 0}), {findValidatorButton});
    onTap(findValidatorButton, [this] { findValidatorButtonAction(); });
}

void KWMineBindingTelephoneNumberViewController::backAction()
{
    KWNavigationController* stack = navigationController();
    if (stack && routes().identify(stack->rootViewController()) == Routes::Screen::Home)
        stack->popToRootViewController();
    else
        KWViewController::backAction();
}

void KWMineBindingTelephoneNumberViewController::findValidatorButtonAction()
{
    push(new KWWebViewController(KWEnvManager::sharedInstance().feBaseURL + "/#/withoutIC", "收不到验证码"));
}

bool KWMineBindingTelephoneNumberViewController::isActivation() const
{
    return qobject_cast<KWLoginViewController*>(screenBelow());
}

void KWMineBindingTelephoneNumberViewController::sendValidateMessage(const QString& phoneNumber)
{
    const KWFailure failure = stoppingCountDown([isActivation = isActivation()](const KWNetWorkError& error) {
        if (!isActivation && isNumberTaken(error))
            showAlert({.text = "手机号已被注册"});
        else
            KWToast::showInfo(error.localizedDescription());
    });
    if (isActivation())
        KWRegisterService::registerSendValidateMessageWitgPhoneNumber(phoneNumber, {}, failure);
    else
        KWAccountCenterService::bindPhoneNumberSendValidationMessageWithPhoneNumber(phoneNumber, {}, failure);
}

void KWMineBindingTelephoneNumberViewController::redButtonAction()
{
    if (!checkPhoneNumber() || !checkValidator())
        return;
    showLoadingView();
    isActivation() ? activate() : bind();
}

void KWMineBindingTelephoneNumberViewController::activate()
{
    const auto reportNoChild =
        whileAlive(this, [this] { KWToast::showInfo("服务器吓cry了！呆会儿试试吧", contentView, 500ms); });
    const auto signedIn = [reportNoChild, stopWaiting = stopWaiting()] {
        stopWaiting();
        NotificationCenter::post(KWNotification::phoneBound);
        const KWAccount* account = AuthorizationCenter::defaultCenter().account();
        if (account && !account->bindingStudentName.isEmpty())
            NotificationCenter::post(KWNotification::hideLoginPage);
        else
            reportNoChild();
    };
    KWAccountCenterService::activeAndUpdateInChainWithPhoneNumber(
        phoneNumberTextField->text(), validatorTextField->text(), {}, stoppingCountDown(showFailure()), signedIn,
        showFailure());
}

void KWMineBindingTelephoneNumberViewController::bind()
{
    const auto bound = [stopWaiting = stopWaiting(), finish = finish(), isAboveScoreList = isAboveScoreList()] {
        stopWaiting();
        NotificationCenter::post(KWNotification::phoneBound);
        if (isAboveScoreList)
            NotificationCenter::post(KWNotification::scoreBindingFinished);
        finish();
    };
    KWAccountCenterService::bindPhoneNumberValidatePhoneWithPhoneNumber(
        phoneNumberTextField->text(), validatorTextField->text(), bound, stoppingCountDown(showFailure()));
}
