#pragma once

#include "me/model/KWQQGroup.h"
#include "ui/KWViewController.h"

class KWTableView;
struct KWTableItem;

/// The cache, the two ways to give feedback, the about page and the way out of the account.
class KWSettingViewController : public KWViewController {
    Q_OBJECT

public:
    KWSettingViewController();

private:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void getQQGroup();
    void setupData();
    void didSelect(const KWTableItem& item);
    void showGroupAlert();
    void logoutActin();

    KWTableView* const tableView;
    Button* const exitButton;
    KWQQGroup qqGroup;
};
