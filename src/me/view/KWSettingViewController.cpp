/*
 * Lists the settings and handles those rows that open no screen of their own. The feedback group
 * is fetched once on load and kept in `qqGroup`, ready for the alert, while the rows are rebuilt
 * on each appearance. A tap goes through didSelect(), which sends the two feedback rows on to the
 * browser or to the group alert. The exit button below the rows logs out and leaves for the login
 * page.
 */
#include "me/view/KWSettingViewController.h"

#include "app/AuthorizationCenter.h"
#include "app/KWEnvManager.h"
#include "app/KWNotifications.h"
#include "me/model/KWQQGroupService.h"
#include "me/view/ItemRows.h"
#include "me/view/KWAboutViewController.h"
#include "me/view/KWClearCacheViewController.h"
#include "platform/Analytics.h"
#include "platform/Format.h"
#include "platform/Lifetime.h"
#include "platform/NotificationCenter.h"
#include "ui/KWAlertView.h"
#include "ui/KWButton.h"
#include "ui/KWNavigationController.h"
#include "ui/KWTableView.h"
#include "ui/KWToast.h"

#include <QClipboard>

namespace {

// These two titles are also the keys that didSelect() compares, so a row and its action must use
// the same constant.
constexpr auto suggestionRow = "产品建议";
constexpr auto groupRow = "用户反馈";
constexpr auto feedbackEvent = "click_mine_feedback";
// The "%@" takes the group's number, which joining also copies to the clipboard.
constexpr auto groupMessage = "您即将加入Quillmark官方QQ群，加群验证信息请输入学生的姓名+学校，否则不予通过，谢谢配合。"
                              "（群号%@已经复制进入剪贴板，如因网络不好等原因无法一键加群请打开QQ搜索群加入）";

} // namespace

KWSettingViewController::KWSettingViewController()
    : KWViewController("设置")
    , tableView(new KWTableView(KWTableView::Style::Grouped))
    , exitButton(new KWButton(KWButton::Style::Exit, "退出"))
{
    KW_NAME_VIEWS(tableView, exitButton);
    setAnalyticsPage("PageMeSetting");
    exitButton->setFixedHeight(44);
    tableView->setRowHeight(50);
    tableView->setSectionHeaderHeight(15);
    tableView->setTableFooterView(box(padded(exitButton, {14, 15, 14, 41})));
    fill(contentView, tableView);
    onTap(exitButton, [this] { logoutActin(); });
}

void KWSettingViewController::viewDidLoad()
{
    getQQGroup();
}

// The cache row shows a size worked out in setupData(), so coming back from the page that clears
// the cache shows the new one.
void KWSettingViewController::viewWillAppear()
{
    setupData();
}

/// The stored or the fallback group serves until the service has answered, and for good when it fails.
void KWSettingViewController::getQQGroup()
{
    // Serves both sources, and whichever answers last sets the group. It takes the first entry, so
    // it relies on being called with at least one group.
    const auto found = whileAlive(this, [this](const QList<KWQQGroup>& groups, bool) { qqGroup = groups.first(); });
    KWQQGroupService::fetchQQGroupWithSuccess(found, [this] { qqGroup = KWQQGroupService::fallbackGroup(); });
    KWQQGroupService::getQQGroupWithSuccess(found, {});
}

void KWSettingViewController::setupData()
{
    const QList<KWTableItem> tableItems{
        {.text = "清除缓存",
         .detailText = KWClearCacheViewController::cacheSizeText(),
         .destVC = KWTableItem::screen<KWClearCacheViewController>,
         .clickEventName = "click_mine_clearcache"},
        {.text = suggestionRow, .clickEventName = feedbackEvent},
        {.text = groupRow},
        {.text = "关于我们",
         .destVC = KWTableItem::screen<KWAboutViewController>,
         .clickEventName = "click_mine_aboutus"},
    };
    tableView->setSections({rowsOf(tableItems, disclosureCell, [this](const KWTableItem& item) { didSelect(item); })});
}

// openItem() runs for every row, while the two feedback rows have no `destVC` and get their action
// here. A new row without a screen needs a branch of its own.
void KWSettingViewController::didSelect(const KWTableItem& item)
{
    openItem(item, this);
    if (item.text == suggestionRow) {
        analytics::event(feedbackEvent);
        openInBrowser(QUrl(KWEnvManager::sharedInstance().feedbackURL), this);
    } else if (item.text == groupRow) {
        showGroupAlert();
    }
}

void KWSettingViewController::showGroupAlert()
{
    // The group is copied when the alert opens. An answer from the service while the alert is up
    // can change `qqGroup`, but the number joined stays the one the text names.
    const auto join = [this, group = qqGroup] {
        // The number is copied before the attempt to join, so the user can still search for the
        // group by hand when QQ cannot be opened, as the text promises.
        QGuiApplication::clipboard()->setText(group.groupNumber);
        if (!KWQQGroupService::joinGroup(group.groupNumber, group.groupKey))
            KWToast::showInfo("找不到QQ！请更新最新版QQ再试。", this);
    };
    showAlert({.text = format::fill(groupMessage, qqGroup.groupNumber),
               .scrolls = true,
               .cancelTitle = "取消",
               .confirmTitle = "一键加群",
               .onConfirm = whileAlive(this, join)});
}

// The account is logged out before the login page is asked for, and the stack returns to its root
// without animation so that no settings page stays beneath. Nothing after the pop uses a member;
// keep it so, since the pop takes this screen off the stack.
void KWSettingViewController::logoutActin()
{
    analytics::event("click_loginoutbutton");
    AuthorizationCenter::defaultCenter().logout();
    navigationController()->popToRootViewController(false);
    NotificationCenter::post(KWNotification::showLoginPage);
}
