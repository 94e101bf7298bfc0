/*
 * Lists the user name, phone and email of the current account, and leads from each row to the way
 * of setting it. The rows are built anew whenever the screen appears, so a value bound on a pushed
 * screen shows on return. A tap runs the method stored with its row, and that method decides
 * whether anything may still be set.
 */
#include "account/view/KWMineBindingPersonalInformationViewController.h"

#include "account/view/KWMineBindingTelephoneNumberViewController.h"
#include "account/view/KWMineBindingUserNameViewController.h"
#include "app/AuthorizationCenter.h"
#include "app/KWEnvManager.h"
#include "app/KWUtility.h"
#include "ui/KWAlertView.h"
#include "ui/KWTableView.h"
#include "ui/KWToast.h"

namespace {

using Screen = KWMineBindingPersonalInformationViewController;

// One row of the table. The action is a pointer to a member function, so a single tap handler
// serves all rows.
struct Binding {
    QString title;
    QString value;
    QString placeholder;
    void (Screen::*action)(const KWAccount& account);
};

KWTableViewCell* bindingCell(const Binding& binding)
{
    // An empty value counts as not bound: the placeholder takes its place, in another colour.
    const bool isMissing = binding.value.isEmpty();
    auto* cell = new KWTableViewCell(binding.title, isMissing ? binding.placeholder : binding.value);
    cell->textLabel()->setFont(theme::font(15));
    cell->textLabel()->setTextColor(theme::detail);
    cell->detailTextLabel()->setTextColor(isMissing ? theme::body : theme::detail);
    cell->showDisclosureIndicator();
    return cell;
}

} // namespace

KWMineBindingPersonalInformationViewController::KWMineBindingPersonalInformationViewController()
    : KWViewController("账号绑定")
    , tableView(new KWTableView(KWTableView::Style::Grouped))
{
    KW_NAME_VIEWS(tableView);
    tableView->setRowHeight(50);
    tableView->setSectionHeaderHeight(15);
    fill(contentView, tableView);
}

void KWMineBindingPersonalInformationViewController::viewWillAppear()
{
    const KWAccount* account = AuthorizationCenter::defaultCenter().account();
    // Without an account the table keeps the rows it had.
    if (!account)
        return;
    const QList<Binding> bindings{
        {"用户名", account->accountName, "未设置", &Screen::bindUserName},
        {"手机", account->bindingPhoneNumber, "未绑定", &Screen::bindPhone},
        {"邮箱", account->bindingEmail, "未绑定", &Screen::bindEmail},
    };
    tableView->setSections({rowsOf(bindings, bindingCell, [this](const Binding& binding) {
        // Fetches the account again, since it may have changed or gone since the rows were built.
        if (const KWAccount* current = AuthorizationCenter::defaultCenter().account())
            (this->*binding.action)(*current);
    })});
}

void KWMineBindingPersonalInformationViewController::bindUserName(const KWAccount& account)
{
    if (account.isAllowSetAccountName)
        push(new KWMineBindingUserNameViewController);
}

void KWMineBindingPersonalInformationViewController::bindPhone(const KWAccount& account)
{
    // A number that is already bound makes the tap do nothing.
    if (account.bindingPhoneNumber.isEmpty())
        push(new KWMineBindingTelephoneNumberViewController);
}

void KWMineBindingPersonalInformationViewController::bindEmail(const KWAccount& account)
{
    if (!account.bindingEmail.isEmpty())
        return;
    // An account handed out by a school needs its phone first: with no number bound, the tap shows
    // the toast and opens the phone screen. Once a number is there, the same tap shows the alert
    // about the website.
    if (KWUtility::isDistributeAccout(account.accountName) && account.bindingPhoneNumber.isEmpty()) {
        KWToast::showInfo("学校分配账号，请先绑定手机激活！");
        bindPhone(account);
    } else {
        showAlert({.text = "请到Quillmark官网" + KWEnvManager::sharedInstance().siteHost + "绑定"});
    }
}
