#pragma once

#include "ui/KWViewController.h"

class KWTableView;

/// The parent's avatar, which a tap replaces with a photo, and the entries to the bindings and the password.
class KWProfileViewController : public KWViewController {
    Q_OBJECT

public:
    KWProfileViewController();

private:
    void viewWillAppear() override;
    void setupData();
    void pickPhoto();
    void uploadPhoto(const QString& path);
    void uploadFailed();

    KWTableView* const tableView;
    /// What the avatar row shows until the account's avatar has been downloaded.
    Image imageHolder = "favicon_patriarch";
};
