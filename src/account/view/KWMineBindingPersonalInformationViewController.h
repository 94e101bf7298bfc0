#pragma once

#include "ui/KWViewController.h"

class KWTableView;
struct KWAccount;

/// Shows the account's user name, phone number and e-mail address, and leads to binding those that are missing.
class KWMineBindingPersonalInformationViewController : public KWViewController {
    Q_OBJECT
public:
    KWMineBindingPersonalInformationViewController();

private:
    void viewWillAppear() override;
    void bindUserName(const KWAccount& account);
    void bindPhone(const KWAccount& account);
    void bindEmail(const KWAccount& account);

    KWTableView* const tableView;
};
