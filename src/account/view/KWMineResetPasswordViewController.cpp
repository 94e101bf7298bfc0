#include "account/view/KWMineResetPasswordViewController.h"

#include "account/model/KWRegisterService.h"
#include "platform/Lifetime.h"
#include "ui/KWNavigationController.h"
#include "ui/KWRedButton.h"

KWMineResetPasswordViewController::KWMineResetPasswordViewController(const QString& phoneToken)
    : KWFormViewController("重置密码", new KWRedButton("确认"))
    , phoneToken(phoneToken)
    , inputTextField(passwordField("请设置6位以上密码"))
    , confirmTextField(passwordField("请设置6位以上密码"))
{
    KW_NAME_VIEWS(inputTextField, confirmTextField);
    setUpViews(padded(new KWFormView({{"输入密码", inputTextField}, {"重置密码", confirmTextField}}), {0, 20, 0, 0}));
    endEditingOnReturn({inputTextField, confirmTextField});
}

void KWMineResetPasswordViewController::redButtonAction()
{
    if (!checkNewPassword(inputTextField->text(), confirmTextField->text()))
        return;
    showLoadingView();
    KWRegisterService::reSetPasswordWithNewPassword(confirmTextField->text(), phoneToken,
                                                    whileAlive(this, [this] { leaveBothSteps(); }), showFailure());
}

void KWMineResetPasswordViewController::leaveBothSteps()
{
    hideLoadingView();
    const KWViewController* firstStep = screenBelow();
    if (KWViewController* login = firstStep ? navigationController()->viewControllerBelow(firstStep) : nullptr)
        navigationController()->popToViewController(login);
}
