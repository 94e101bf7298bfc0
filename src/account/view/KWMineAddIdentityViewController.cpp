/*
 * Builds a two-row form, the child's name as plain text and one field for the number, from the
 * texts a subclass passes in. The button sends the typed text with bindType; success pops the
 * screen, and failure leaves it open with a toast.
 */
#include "account/view/KWMineAddIdentityViewController.h"

#include "account/model/KWAccountCenterService.h"
#include "app/AuthorizationCenter.h"
#include "ui/KWButton.h"

namespace {

QString childName()
{
    const KWAccount* account = AuthorizationCenter::defaultCenter().account();
    // Signed out, the name is empty rather than a null access.
    return account ? account->bindingStudentName : QString();
}

} // namespace

KWMineAddIdentityViewController::KWMineAddIdentityViewController(const Kind& kind)
    : KWFormViewController(kind.title, new KWButton(KWButton::Style::Main, kind.buttonTitle))
    , bindType(kind.bindType)
    , textField(formField(kind.placeholder))
{
    textField->setObjectName(kind.fieldName);
    Label* childNameView = label(theme::title, 15, childName());
    KW_NAME_VIEWS(childNameView);
    childNameView->setInsets({11, 0, 0, 0});
    auto* form = new KWFormView({{"孩子姓名", childNameView}, {kind.rowTitle, textField}}, theme::margin);
    setUpViews(padded(form, {0, 15, 0, 0}));
}

void KWMineAddIdentityViewController::redButtonAction()
{
    showLoadingView();
    KWAccountCenterService::addBindingStudentRollNumberOrTestTicketOrNumberWithStudentName(
        childName(), bindType, textField->text(), finish(), showFailure());
}
