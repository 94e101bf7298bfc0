#pragma once

#include "account/model/KWChildsSelection.h"
#include "net/KWNetWorkError.h"
#include "ui/KWViewController.h"

class KWChildsView;

/// Where a parent chooses the current child, sees its school, numbers and teachers, and adds a number or a child.
class KWChildsViewController : public KWViewController {
    Q_OBJECT
public:
    KWChildsViewController();

private:
    void viewWillAppear() override;

    void setUpModel();
    void listArrived(const KWChildsSelection& list);
    void listFailed(const KWNetWorkError& error);

    void tapWithIndex(int row);
    void childSwitched();

    void bindingWithEventName(const QString& eventName);
    void addButtonAction();

    KWChildsSelection selection;
    /// Once a list has held as many children as an account may have, the add button stays away.
    bool hasAllChildren = false;
    /// The child that this screen last asked to switch to.
    QString chosenId;
    KWChildsView* const childsView;
    Button* const addButton;
};
