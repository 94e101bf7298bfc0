#pragma once

#include "app/KWTableItem.h"
#include "ui/KWTableViewCell.h"

/// The item's text and detail text before an arrow.
KWTableViewCell* disclosureCell(const KWTableItem& item);
/// Sends the item's event and pushes its screen, as far as it has them.
void openItem(const KWTableItem& item, KWViewController* from);
/// Hands the page to the desktop's browser, or shows it in the application where none can be started.
void openInBrowser(const QUrl& page, KWViewController* from);
