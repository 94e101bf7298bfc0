#pragma once

#include "app/KWNotice.h"
#include "ui/KWViewController.h"

class KWTableView;

/// Lists the current child's notices, newest first, opens their pages and clears them.
class KWNoticeCenterViewController : public KWViewController {
    Q_OBJECT

public:
    KWNoticeCenterViewController();

private:
    void viewDidLoad() override;
    void rightBarButtonPressed() override;
    void pullNotices();
    void pullFinished();
    void pullFailed();
    void showStoredNotices();
    void openNotice(int row);
    void clearAll();

    KWTableView* const tableView;
    QList<KWNotice> dataSource;
};
