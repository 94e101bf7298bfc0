/*
 * Builds table rows with an arrow and carries out what a tap leads to: an event, a pushed screen
 * or a web page.
 */
#include "me/view/ItemRows.h"

#include "platform/Analytics.h"
#include "platform/ExternalApps.h"
#include "ui/KWViewController.h"
#include "ui/web/KWWebViewController.h"

KWTableViewCell* disclosureCell(const KWTableItem& item)
{
    auto* cell = new KWTableViewCell(item.text, item.detailText);
    cell->showDisclosureIndicator();
    return cell;
}

void openItem(const KWTableItem& item, KWViewController* from)
{
    if (!item.clickEventName.isEmpty())
        analytics::event(item.clickEventName);
    if (item.destVC)
        from->push(item.destVC());
}

void openInBrowser(const QUrl& page, KWViewController* from)
{
    // The fallback passes the address fully encoded, so that escaped characters in it stay
    // escaped.
    if (!externalApps::open(page))
        from->push(new KWWebViewController(page.toString(QUrl::FullyEncoded)));
}
