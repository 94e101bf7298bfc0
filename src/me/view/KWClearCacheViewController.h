#pragma once

#include "ui/KWViewController.h"

class KWTableView;

/// Shows how much room the downloaded pictures take, and removes them on a tap.
class KWClearCacheViewController : public KWViewController {
    Q_OBJECT

public:
    KWClearCacheViewController();

    /// Measured anew: "0.95M".
    static QString cacheSizeText();

private:
    void setUpItemsArray();
    void clearCache();

    KWTableView* const tableView;
};
