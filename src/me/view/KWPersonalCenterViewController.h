#pragma once

#include "ui/KWViewController.h"

class KWMeHeaderView;
class KWTableView;

/// The root of the tab "我的": the parent's avatar above the entries to the children, help, notices and settings.
class KWPersonalCenterViewController : public KWViewController {
    Q_OBJECT

public:
    KWPersonalCenterViewController();

private:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidAppear() override;
    void setupData();
    void changeBadge();
    void profileEditAction();
    void animationForTableView(int offset);

    KWTableView* const tableView;
    KWMeHeaderView* const meHeaderView;
    /// Fills the gap above the header while the list is pulled down.
    View* const tableHeaderBackGroudView;
};
