#include "account/view/KWMineBindingUserNameViewController.h"

#include "account/model/KWAccountCenterService.h"
#include "platform/Lifetime.h"
#include "ui/KWAlertView.h"
#include "ui/KWYellowButton.h"

namespace {

constexpr auto warning = "用户名设置后不可修改";

} // namespace

KWMineBindingUserNameViewController::KWMineBindingUserNameViewController()
    : KWFormViewController("设置用户名", new KWYellowButton("确认"))
    , userNameTextField(formField("英文开头，6-30位的英文或数字组成"))
{
    ImageView* warnningImageView = imageView("attention_icon_default");
    Label* warnningLabel = label(theme::hint, 13, warning);
    KW_NAME_VIEWS(userNameTextField, warnningImageView, warnningLabel);
    setUpViews(column({gap(20), withHeight(userNameTextField, KWFormView::rowHeight), gap(16),
                       row({gap(theme::margin), warnningImageView, gap(5), warnningLabel})}));
    endEditingOnReturn({userNameTextField});
}

void KWMineBindingUserNameViewController::redButtonAction()
{
    showAlert({.text = warning, .cancelTitle = "取消", .onConfirm = whileAlive(this, [this] { sendName(); })});
}

void KWMineBindingUserNameViewController::sendName()
{
    showLoadingView();
    KWAccountCenterService::setAccountName(userNameTextField->text(), finish(), showFailure());
}
