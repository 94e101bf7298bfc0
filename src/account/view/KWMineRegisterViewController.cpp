#include "account/view/KWMineRegisterViewController.h"

#include "account/model/KWRegisterService.h"
#include "account/view/KWLoginViewController.h"
#include "account/view/KWMineRegisterBindingStudentViewController.h"
#include "app/KWEnvManager.h"
#include "platform/Lifetime.h"
#include "ui/KWAlertView.h"
#include "ui/KWButton.h"
#include "ui/KWNavigationController.h"
#include "ui/KWToast.h"
#include "ui/web/KWWebViewController.h"

namespace {

LayoutItem framed(const QString& title, TextField* field)
{
    Label* titleLabel = label(theme::detail, 15, title);
    titleLabel->setInsets({15, 0, 0, 0});
    titleLabel->setFixedSize(60, 30);
    field->setLeftView(titleLabel);
    field->setTextInsets(0, 10);
    field->setAroundBorderWithColor(theme::fieldBorder, 1);
    field->setCornerRadius(3);
    return withHeight(field, 40);
}

} // namespace

KWMineRegisterViewController::KWMineRegisterViewController()
    : KWValidatorFormViewController("注册家长账号", "中国大陆11位手机号码",
                                    new KWButton(KWButton::Style::Main, "下一步"))
    , passwordTextField(passwordField("请输入6位以上密码"))
    , helpButton(linkButton("注册问题"))
{
    KW_NAME_VIEWS(passwordTextField, helpButton);
    setBackgroundColor(theme::white);
    setIsNavigationBottomLineHidden(true);
    setUpViews(column({.margins = {theme::margin, 15, theme::margin, 0}, .spacing = 15},
                      {framed("手机", phoneNumberTextField), framed("密码", passwordTextField),
                       framed("验证", validatorTextField)}),
               {helpButton, findValidatorButton});

    const QList<TextField*> fields{phoneNumberTextField, passwordTextField, validatorTextField};
    endEditingOnReturn(fields);
    enableButtonOnceFilled(fields);
    onTap(helpButton, [this] { helpButtonAction(); });
    onTap(findValidatorButton, [this] { showValidatorHelp("\n\n"); });
}

void KWMineRegisterViewController::sendValidateMessage(const QString& phoneNumber)
{
    KWRegisterService::registerSendValidateMessageWitgPhoneNumber(phoneNumber, {}, showRefusal());
}

void KWMineRegisterViewController::redButtonAction()
{
    if (!checkPhoneNumber() || !checkNewPassword(passwordTextField->text()) || !checkValidator())
        return;
    showLoadingView();
    const auto registered = whileAlive(this, [this] {
        hideLoadingView();
        endEditing();
        push(new KWMineRegisterBindingStudentViewController);
    });
    KWRegisterService::registerWithPhoneNumber(phoneNumberTextField->text(), passwordTextField->text(),
                                               validatorTextField->text(), registered, showRefusal());
}

void KWMineRegisterViewController::helpButtonAction()
{
    push(new KWWebViewController(KWEnvManager::sharedInstance().feBaseURL + "/#/registerhelp", "登录注册帮助"));
}

KWFailure KWMineRegisterViewController::showRefusal()
{
    return stoppingCountDown(whileAlive(this, [this](const KWNetWorkError& error) {
        hideLoadingView();
        endEditing();
        if (!isNumberTaken(error))
            return KWToast::showInfo(error.localizedDescription());
        showAlert({.text = "手机号已被注册",
                   .cancelTitle = "换个号码",
                   .confirmTitle = "去登陆",
                   .onConfirm = whileAlive(this, [this] { goToLogin(); })});
    }));
}

void KWMineRegisterViewController::goToLogin()
{
    if (auto* login = qobject_cast<KWLoginViewController*>(screenBelow())) {
        login->loginNameTextField->setText(phoneNumberTextField->text());
        login->passwordTextField->setText(passwordTextField->text());
        navigationController()->popToViewController(login);
    }
}
