/*
 * Shows the size of the disk cache in a single row and clears the cache when that row is tapped.
 * The row's text is fixed when the row is made, so setUpItemsArray runs again after clearing to
 * measure and show the new size.
 */
#include "me/view/KWClearCacheViewController.h"

#include "me/view/ItemRows.h"
#include "platform/Analytics.h"
#include "platform/Caches.h"
#include "platform/Format.h"
#include "ui/KWTableView.h"

KWClearCacheViewController::KWClearCacheViewController()
    : KWViewController("清除缓存")
    , tableView(new KWTableView(KWTableView::Style::Grouped))
{
    KW_NAME_VIEWS(tableView);
    tableView->setRowHeight(50);
    tableView->setSectionHeaderHeight(15);
    fill(contentView, tableView);
    setUpItemsArray();
}

QString KWClearCacheViewController::cacheSizeText()
{
    // For 1,000,000 bytes this divides by 1,048,576 and gives "0.95M".
    return format::fill("%.2fM", double(caches::diskSize()) / (1024 * 1024));
}

void KWClearCacheViewController::setUpItemsArray()
{
    const QList<KWTableItem> itemsArray{{.text = "试题缓存", .detailText = cacheSizeText()}};
    TableSection section = rowsOf(itemsArray, disclosureCell, [this](const KWTableItem&) { clearCache(); });
    section.footerTitle = "缓存过的试题可再断网的情况下查看，清空缓存候，需要流量加载";
    tableView->setSections({section});
}

void KWClearCacheViewController::clearCache()
{
    analytics::event("click_mine_clearcache_question");
    showLoadingView();
    // The size is measured again only in the callback, since an earlier reading could still count
    // what is being removed.
    caches::clearDisk(this, [this] {
        hideLoadingView();
        setUpItemsArray();
    });
}
