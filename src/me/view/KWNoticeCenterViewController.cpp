/*
 * Pulls the message history when the screen loads and lists what is stored, whether or not the
 * pull succeeds. The table reads its rows from `dataSource`, which showStoredNotices() replaces
 * after a pull, a clearing or a change of user or child. Opening or clearing notices changes the
 * store first, then the list, and posts refreshBadges so that other screens count again.
 */
#include "me/view/KWNoticeCenterViewController.h"

#include "app/AuthorizationCenter.h"
#include "app/KWIMService.h"
#include "app/KWNotifications.h"
#include "app/Routes.h"
#include "me/view/KWNoticeCenterTableViewCell.h"
#include "me/view/KWNoticeWebViewController.h"
#include "net/KWNetWorkError.h"
#include "platform/Lifetime.h"
#include "platform/NotificationCenter.h"
#include "ui/KWAlertView.h"
#include "ui/KWTableView.h"
#include "ui/KWToast.h"

namespace {

constexpr QColor clearColor{123, 99, 92};

} // namespace

KWNoticeCenterViewController::KWNoticeCenterViewController()
    : KWViewController("通知中心")
    , tableView(new KWTableView)
{
    KW_NAME_VIEWS(tableView);
    rightBarButton()->setTitle("清空");
    rightBarButton()->setTitleColor(clearColor);
    rightBarButton()->setTitleColor(theme::withAlpha(clearColor, 0.8), Button::Highlighted);
    // Stays disabled until showStoredNotices() has found something to clear.
    rightBarButton()->setEnabled(false);
    fill(contentView, tableView);

    // The start-up sign-in can change the child under a list that a jump has opened.
    connect(&AuthorizationCenter::defaultCenter(), &AuthorizationCenter::userOrStudentChanged, this,
            &KWNoticeCenterViewController::showStoredNotices);
}

void KWNoticeCenterViewController::viewDidLoad()
{
    pullNotices();
}

void KWNoticeCenterViewController::pullNotices()
{
    showLoadingView();
    // Only the part that touches the screen is tied to its life. The post uses no member, so
    // badges elsewhere are refreshed even when the screen has gone before the pull ends.
    const auto finished = [showList = whileAlive(this, [this] { pullFinished(); })] {
        showList();
        NotificationCenter::post(KWNotification::refreshBadges);
    };
    // The messaging client gives no reason, so the list says what any failed request to the service says.
    const auto failed = [showFailure = whileAlive(this, [this] { pullFailed(); })] {
        showFailure();
        NotificationCenter::post(KWNotification::refreshBadges);
    };
    KWIMService::pullHistoryMessageWithSuccessBlock(finished, failed);
}

// The stored notices are listed as well, so a failed pull still leaves them readable. The retry
// starts the whole pull again, loading view included.
void KWNoticeCenterViewController::pullFailed()
{
    failLoadingView(KWNetWorkError{}.localizedDescription(), whileAlive(this, [this] { pullNotices(); }));
    showStoredNotices();
}

void KWNoticeCenterViewController::pullFinished()
{
    hideLoadingView();
    showStoredNotices();
    if (dataSource.isEmpty())
        KWToast::showInfo("您还没有历史消息哦");
}

void KWNoticeCenterViewController::showStoredNotices()
{
    // The callbacks below index into `dataSource` by row, so the list and the row count must be
    // replaced together.
    dataSource = KWNotice::newestFirst();
    tableView->setSections({{.rowCount = int(dataSource.size()),
                             .cell = [this](int row) { return new KWNoticeCenterTableViewCell(dataSource.at(row)); },
                             .didSelect = [this](int row) { openNotice(row); }}});
    rightBarButton()->setEnabled(!dataSource.isEmpty());
}

void KWNoticeCenterViewController::openNotice(int row)
{
    // This is a reference into `dataSource` and is read again for the push, so nothing before that
    // may replace the list.
    KWNotice& notice = dataSource[row];
    // The copy in memory and the icon's number change only once the store has accepted the update.
    // A notice that was already read skips this, so opening it twice lowers the number once.
    if (!notice.isRead && notice.updateProperty("isRead", true)) {
        notice.isRead = true;
        tableView->reloadData();
        // The number stops at 0: 3 becomes 2, and 0 stays 0.
        routes().setIconBadgeNumber(std::max(0, routes().iconBadgeNumber() - 1));
    }
    NotificationCenter::post(KWNotification::refreshBadges);
    push(new KWNoticeWebViewController(notice.url));
}

void KWNoticeCenterViewController::rightBarButtonPressed()
{
    showAlert({.text = "确定要清空所有消息吗？", .cancelTitle = "取消", .onConfirm = whileAlive(this, [this] {
                                                                            clearAll();
                                                                        })});
}

void KWNoticeCenterViewController::clearAll()
{
    // Without the version the next pull would bring the deleted notices back.
    if (const QString version = KWNotice::latestVersion(); !version.isEmpty())
        AuthorizationCenter::defaultCenter().setNoticeLatestVersion(version);
    // A failed removal leaves the list and the badges as they are.
    if (!KWNotice::removeAll())
        return KWToast::showError("清空失败");
    // Reading the store again empties the table and disables the button that led here.
    showStoredNotices();
    NotificationCenter::post(KWNotification::refreshBadges);
}
