#include "account/view/KWMineForegetPasswordViewController.h"

#include "account/model/KWRegisterService.h"
#include "account/view/KWMineResetPasswordViewController.h"
#include "app/KWEnvManager.h"
#include "platform/Format.h"
#include "platform/Lifetime.h"
#include "ui/KWButton.h"

KWMineForegetPasswordViewController::KWMineForegetPasswordViewController()
    : KWValidatorFormViewController("忘记密码", "请输入登录手机", new KWButton(KWButton::Style::Main, "下一步"))
    , findPasswordButton(linkButton("找回密码有疑问？"))
{
    KW_NAME_VIEWS(findPasswordButton);
    // The full-width question mark that ends the first link leaves a blank of its own before the divider.
    setUpViews(padded(phoneAndCodeForm(), {0, 15, 0, 5}), {findValidatorButton, findPasswordButton}, 5);

    const QList<TextField*> fields{phoneNumberTextField, validatorTextField};
    endEditingOnReturn(fields);
    enableButtonOnceFilled(fields);
    onTap(findValidatorButton, [this] { showValidatorHelp("\n"); });
    onTap(findPasswordButton, [this] { findPasswordButtonAction(); });
}

void KWMineForegetPasswordViewController::sendValidateMessage(const QString& phoneNumber)
{
    KWRegisterService::forgetPasswordSendValidateMessageWithPhoneNumber(phoneNumber, {},
                                                                        stoppingCountDown(showFailure()));
}

void KWMineForegetPasswordViewController::redButtonAction()
{
    if (!checkPhoneNumber() || !checkValidator())
        return;
    showLoadingView();
    const auto validated = whileAlive(this, [this](const QString& phoneToken) {
        hideLoadingView();
        endEditing();
        push(new KWMineResetPasswordViewController(phoneToken));
    });
    KWRegisterService::forgetPasswordValidatePhoneWithPhoneNumber(
        phoneNumberTextField->text(), validatorTextField->text(), validated, stoppingCountDown(showFailure()));
}

void KWMineForegetPasswordViewController::findPasswordButtonAction()
{
    showHelp(
        "找回密码疑问解答",
        format::fill("APP仅支持使用手机找回密码，如果您在Quillmark网站注册，并且没有绑定手机，请登录Quillmark网站%@"
                     "使用注册邮箱找回。\n"
                     "正常登陆后，在个人中心绑定您的手机即可享受使用手机号登录，手机找回密码的服务。",
                     KWEnvManager::sharedInstance().siteHost));
}
