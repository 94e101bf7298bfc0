#pragma once

#include "ui/KWViewController.h"

class KWAboutHeaderView;
class KWTableView;

/// The logo and the version, and the way to the application's store page.
class KWAboutViewController : public KWViewController {
    Q_OBJECT

public:
    KWAboutViewController();

private:
    void styleNavigation();
    void stretchHeader(int offset);
    void openStorePage();

    KWTableView* const tableView;
    /// Lies above the table, so that it can grow while the table is pulled down.
    KWAboutHeaderView* const headerView;
};
