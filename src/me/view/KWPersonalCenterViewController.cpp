/*
 * Builds the root list from the current account: a header with avatar and name, a section for the
 * child and one for the services. setupData() rebuilds all of it when the screen appears, the
 * login page hides or the child is switched. A refreshBadges notification only reloads the table,
 * because the unread count is read while a cell is being built. Scrolling drives the height of the
 * coloured strip above the header.
 */
#include "me/view/KWPersonalCenterViewController.h"

#include "account/view/KWChildsViewController.h"
#include "app/AuthorizationCenter.h"
#include "app/KWNotifications.h"
#include "me/view/ItemRows.h"
#include "me/view/KWCommonProblemViewController.h"
#include "me/view/KWMeHeaderView.h"
#include "me/view/KWMeTableViewCell.h"
#include "me/view/KWNoticeCenterViewController.h"
#include "me/view/KWProfileViewController.h"
#include "me/view/KWSettingViewController.h"
#include "platform/Analytics.h"
#include "platform/Format.h"
#include "platform/NotificationCenter.h"
#include "ui/KWTableView.h"

namespace {

constexpr auto pageName = "PagePersonalCenter";
// This is both the row's title and the key by which cellFor() finds the row that carries the
// badge, so both uses must share the constant.
constexpr auto noticeRow = "通知中心";

// The child's name is copied into the item, so a switch of child needs new items and not just a
// reload.
QList<KWTableItem> childItems(const QString& childName)
{
    return {{.text = childName,
             .detailText = "添加/切换",
             .imageName = "mine_icon_icon1_default_",
             .destVC = KWTableItem::screen<KWChildsViewController>,
             .clickEventName = "click_mine_child"}};
}

QList<KWTableItem> serviceItems()
{
    return {{.text = "常见问题",
             .imageName = "mine_icon_icon3_default_",
             .destVC = KWTableItem::screen<KWCommonProblemViewController>,
             .clickEventName = "click_mine_faq"},
            {.text = noticeRow,
             .imageName = "mine_icon_icon4_default_",
             .destVC = KWTableItem::screen<KWNoticeCenterViewController>},
            {.text = "设置",
             .imageName = "mine_icon_icon5_default_",
             .destVC = KWTableItem::screen<KWSettingViewController>}};
}

// The count is queried for each cell built and not stored in the item, which is why changeBadge()
// can do with a reload. Other rows pass 0.
KWTableViewCell* cellFor(const KWTableItem& item)
{
    return new KWMeTableViewCell(item, item.text == noticeRow ? KWNotice::unreadCount() : 0);
}

} // namespace

KWPersonalCenterViewController::KWPersonalCenterViewController()
    : tableView(new KWTableView(KWTableView::Style::Grouped))
    , meHeaderView(new KWMeHeaderView)
    , tableHeaderBackGroudView(new View(theme::primary))
{
    KW_NAME_VIEWS(tableView, meHeaderView, tableHeaderBackGroudView);
    setNavigationBarHidden(true);
    tableView->setRowHeight(56);
    tableView->setSeparatorInsets(53);
    tableView->setTableHeaderView(meHeaderView);
    // The strip is pinned over the table, so it must let presses and drags through to it.
    tableHeaderBackGroudView->setAttribute(Qt::WA_TransparentForMouseEvents);
    fill(contentView, tableView);
    pin(contentView, tableHeaderBackGroudView, {.left = 0, .top = 0, .right = 0});
    // Gives the strip its height of 0 before the first scroll signal arrives.
    animationForTableView(0);

    onPress(meHeaderView->avatarButton, [this] { profileEditAction(); });
    connect(tableView, &KWTableView::scrolled, this, &KWPersonalCenterViewController::animationForTableView);
}

void KWPersonalCenterViewController::viewDidLoad()
{
    NotificationCenter::observe(KWNotification::refreshBadges, this, &KWPersonalCenterViewController::changeBadge);
    // Hiding the login page need not make this screen appear anew, so the same steps are run by
    // hand: the account may be another one by then.
    NotificationCenter::observe(KWNotification::hideLoginPage, this, &KWPersonalCenterViewController::viewWillAppear);
    NotificationCenter::observe(KWNotification::childSwitched, this, &KWPersonalCenterViewController::setupData);
}

void KWPersonalCenterViewController::viewWillAppear()
{
    analytics::beginLogPageView(pageName);
    setupData();
}

void KWPersonalCenterViewController::viewDidAppear()
{
    analytics::endLogPageView(pageName);
}

void KWPersonalCenterViewController::setupData()
{
    // There may be no account. The name and the avatar address are then empty, the title reads
    // just "的家长", and "favicon_patriarch" stands in for the picture.
    const KWAccount* account = AuthorizationCenter::defaultCenter().account();
    const QString childName = account ? account->bindingStudentName : QString();
    meHeaderView->avatarButton->load(account ? account->avatar : QString(), "favicon_patriarch");
    meHeaderView->nameLabel->setText(format::fill("%@的家长", childName));

    const auto open = [this](const KWTableItem& item) { openItem(item, this); };
    tableView->setSections({rowsOf(childItems(childName), cellFor, open), rowsOf(serviceItems(), cellFor, open)});
}

void KWPersonalCenterViewController::changeBadge()
{
    tableView->reloadData();
}

void KWPersonalCenterViewController::profileEditAction()
{
    push(new KWProfileViewController);
}

// The offset is negative while the list is pulled down below its top. At -40 the strip is 40 high
// and fills the gap; at 0 or 120 it has no height.
void KWPersonalCenterViewController::animationForTableView(int offset)
{
    tableHeaderBackGroudView->setFixedHeight(std::max(0, -offset));
    layoutIfNeeded(contentView);
}
