/*
 * Shows a table whose one row opens the store page, under a coloured header that stretches as the
 * table is pulled down. The header is a separate view pinned over the table, and the table's
 * section header keeps the room beneath it free. The scroll offset drives the header's height
 * through stretchHeader.
 */
#include "me/view/KWAboutViewController.h"

#include "app/KWEnvManager.h"
#include "me/view/ItemRows.h"
#include "me/view/KWAboutHeaderView.h"
#include "ui/KWTableView.h"

namespace {

constexpr int headerHeight = 237;

} // namespace

KWAboutViewController::KWAboutViewController()
    : KWViewController("关于我们")
    , tableView(new KWTableView(KWTableView::Style::Grouped))
    , headerView(new KWAboutHeaderView)
{
    KW_NAME_VIEWS(tableView, headerView);
    styleNavigation();
    const QList<KWTableItem> tableItems{{.text = "给个好评"}};
    tableView->setRowHeight(50);
    tableView->setSectionHeaderHeight(headerHeight);
    tableView->setSections({rowsOf(tableItems, disclosureCell, [this](const KWTableItem&) { openStorePage(); })});
    // The header covers the top of the table, so drags that begin on it must pass through.
    headerView->setAttribute(Qt::WA_TransparentForMouseEvents);
    fill(contentView, tableView);
    pin(contentView, headerView, {.left = 0, .top = 0, .right = 0});
    stretchHeader(0);
    connect(tableView, &KWTableView::scrolled, this, &KWAboutViewController::stretchHeader);
}

void KWAboutViewController::styleNavigation()
{
    setIsNavigationBottomLineHidden(true);
    setNavigationBarColor(theme::primary);
    titleLabel->setTextColor(theme::white);
    backButton->setImage("nav_button_white_default");
    backButton->setImage("nav_button_white_pressed", Button::Highlighted);
}

void KWAboutViewController::stretchHeader(int offset)
{
    // Pulling down gives a negative offset: -40 makes 237 + 40 = 277, while 0 or more keeps 237.
    headerView->setFixedHeight(headerHeight + std::max(0, -offset));
    layoutIfNeeded(contentView);
}

void KWAboutViewController::openStorePage()
{
    QUrl page(KWEnvManager::sharedInstance().storePageURL);
    // An address that brings its own query keeps it, as setQuery would replace it.
    if (!page.hasQuery())
        page.setQuery("l=zh&ls=1&mt=8");
    openInBrowser(page, this);
}
