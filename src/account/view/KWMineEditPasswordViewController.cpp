#include "account/view/KWMineEditPasswordViewController.h"

#include "account/model/KWAccountCenterService.h"
#include "app/AuthorizationCenter.h"
#include "ui/KWButton.h"

KWMineEditPasswordViewController::KWMineEditPasswordViewController()
    : KWFormViewController("修改密码", new KWButton(KWButton::Style::Main, "确认"))
    , originalTextField(passwordField("请输入原密码"))
    , newTextField(passwordField("请输入新密码"))
    , confirmTextField(passwordField("请输入确认密码"))
{
    KW_NAME_VIEWS(originalTextField, newTextField, confirmTextField);
    auto* form =
        new KWFormView({{"原密码", originalTextField}, {"新密码", newTextField}, {"确认密码", confirmTextField}});
    setUpViews(padded(form, {0, 15, 0, 5}));
    endEditingOnReturn({originalTextField, newTextField, confirmTextField});
}

bool KWMineEditPasswordViewController::checkOriginalPassword() const
{
    const KWAccount* account = AuthorizationCenter::defaultCenter().account();
    return check(account && !account->password.isEmpty() && account->password == originalTextField->text(),
                 "原密码输入错误");
}

void KWMineEditPasswordViewController::redButtonAction()
{
    if (!checkOriginalPassword() || !checkNewPassword(newTextField->text(), confirmTextField->text()))
        return;
    showLoadingView();
    KWAccountCenterService::resetPasswordWithOriginalPassword(originalTextField->text(), confirmTextField->text(),
                                                              finish(), showFailure());
}
