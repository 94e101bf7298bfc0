/*
 * Shows the avatar row above the account entries and runs the replacement of the avatar. A tap
 * picks one photo, uploadPhoto() hands it to AvatarUpload, and the callbacks update the table, the
 * loading view and the messages. `imageHolder` links the two halves: the upload puts the new photo
 * there, and the next avatar cell uses it as its placeholder.
 */
#include "me/view/KWProfileViewController.h"

#include "account/view/KWMineBindingPersonalInformationViewController.h"
#include "account/view/KWMineEditPasswordViewController.h"
#include "app/AuthorizationCenter.h"
#include "me/model/AvatarUpload.h"
#include "me/view/ItemRows.h"
#include "platform/Analytics.h"
#include "platform/Lifetime.h"
#include "ui/FileDialogs.h"
#include "ui/KWTableView.h"
#include "ui/KWToast.h"
#include "ui/RemoteImageView.h"

namespace {

constexpr auto avatarEvent = "click_mine_avatar";

AuthorizationCenter& center()
{
    return AuthorizationCenter::defaultCenter();
}

// The address is read from the account when the cell is built, so a changed avatar needs the table
// to be set up again. Without an account the address is empty.
KWTableViewCell* avatarCell(const Image& placeholder)
{
    KWTableViewCell* cell = disclosureCell({.text = "我的头像"});
    RemoteImageView* avatarImageView = roundAvatar(64);
    KW_NAME_VIEWS(avatarImageView);
    avatarImageView->load(center().account() ? center().account()->avatar : QString(), placeholder);
    pin(cell, avatarImageView, {.right = 17});
    return cell;
}

} // namespace

KWProfileViewController::KWProfileViewController()
    : KWViewController("个人详情")
    , tableView(new KWTableView(KWTableView::Style::Grouped))
{
    KW_NAME_VIEWS(tableView);
    setAnalyticsPage("Page_Mine_Profile");
    tableView->setRowHeight(50);
    fill(contentView, tableView);
}

// Rebuilding on each appearance picks up account changes made on the screens opened from here.
void KWProfileViewController::viewWillAppear()
{
    setupData();
}

void KWProfileViewController::setupData()
{
    // The cell callback reads `imageHolder` at the time it runs, so it sees a photo stored after
    // this section was made.
    const TableSection avatar{.rowCount = 1,
                              .cell = [this](int) { return avatarCell(imageHolder); },
                              .rowHeight = 88,
                              .didSelect = [this](int) { pickPhoto(); },
                              .headerHeight = 15};
    const QList<KWTableItem> items{
        {.text = "账号绑定", .destVC = KWTableItem::screen<KWMineBindingPersonalInformationViewController>},
        {.text = "修改密码", .destVC = KWTableItem::screen<KWMineEditPasswordViewController>},
    };
    tableView->setSections(
        {avatar, rowsOf(items, disclosureCell, [this](const KWTableItem& item) { openItem(item, this); })});
}

void KWProfileViewController::pickPhoto()
{
    analytics::event(avatarEvent, {{"Type", "photo_album"}});
    // An empty list means that nothing was chosen, and it is logged as a cancel. The limit of 1
    // makes the first path the only one.
    fileDialogs::pickPhotos(this, 1, [this](const QStringList& paths) {
        if (paths.isEmpty())
            analytics::event(avatarEvent, {{"Type", "photo_cancle"}});
        else
            uploadPhoto(paths.first());
    });
}

void KWProfileViewController::uploadPhoto(const QString& path)
{
    // Offline the old placeholder stays, since the upload cannot succeed. Storing the photo does
    // not redraw the row; that waits for the next setupData().
    const auto compressed = [this](const QImage& photo) {
        if (center().hasNetwork())
            imageHolder = photo;
    };
    // The table is rebuilt before the loading view goes, so the new avatar cell is in place when
    // the list is uncovered.
    const auto updated = [this] {
        setupData();
        hideLoadingView();
    };
    const auto unreadable = [this] {
        hideLoadingView();
        KWToast::showError("无法读取这张图片");
    };
    const auto updateFailed = [this](const KWNetWorkError& error) {
        hideLoadingView();
        KWToast::showInfo(error.localizedDescription());
    };
    // The loading view comes first, because the callbacks are what hides it. Each of them except
    // `compressed` ends the upload and must do so, or the screen would stay covered.
    showLoadingView();
    // The upload can outlast the screen, so each callback that uses `this` is guarded. A change of
    // account ends it without a message.
    AvatarUpload::start(path, {.compressed = whileAlive(this, compressed),
                               .updated = whileAlive(this, updated),
                               .unreadable = whileAlive(this, unreadable),
                               .uploadFailed = whileAlive(this, [this] { uploadFailed(); }),
                               .updateFailed = whileAlive(this, updateFailed),
                               .accountChanged = whileAlive(this, [this] { hideLoadingView(); })});
}

// The message depends on the network at the moment of failure: online the server is blamed,
// offline the user is asked to check the connection.
void KWProfileViewController::uploadFailed()
{
    hideLoadingView();
    KWToast::showError(center().hasNetwork() ? "服务器吓cry了！呆会儿试试吧" : "请检查网络");
}
