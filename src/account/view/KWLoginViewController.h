#pragma once

#include "app/AuthorizationCenter.h"
#include "net/KWNetWorkError.h"
#include "ui/Animation.h"
#include "ui/KWTextFieldWithLeftImage.h"
#include "ui/KWViewController.h"

#include <memory>

class KWTableView;
class KWTableViewCell;

/// The root of the login window: name and password, the accounts used before, and the ways to register or get help.
class KWLoginViewController : public KWViewController {
    Q_OBJECT

public:
    KWLoginViewController();

    /// Pushes the binding screen that the code 10 or 11 of a sign-in calls for.
    void leadToBinding(const KWNetWorkError& error);
    /// Tells that the service does not know the account or its password (codes 9901 and 9902).
    void showRefusedLogin(const KWNetWorkError& error);
    /// Fills in the next of the environment's test accounts, if it has any.
    void autoFillForTestAction();
    /// Closes the history if it is open.
    void tapAction();
    void popToRootViewController();
    /// Watches the list until it holds two items, and then selects the first tab.
    void recursiveCheckArrCount(std::shared_ptr<const QVariantList> list);

    KWTextFieldWithLeftImage* const loginNameTextField;
    KWTextFieldWithLeftImage* const passwordTextField;

private:
    class PullButton;
    using StoredLogin = AuthorizationCenter::StoredLogin;

    void setupSubviews();
    void connectControls();
    void registerButtonAction();
    void forgetPasswordButtonAction();
    void helpButtonAction();
    void fillIn(const QString& loginName, const QString& password);
    void hideKeyboard();

    void setUpHistory();
    void reloadHistory();
    KWTableViewCell* historyCell(const StoredLogin& login);
    void showTableView();
    void hideTableView();
    void turnPullButton(bool shown);
    void setFormButtonsEnabled(bool enabled);
    void removeButtonAction(const StoredLogin& login);

    void loginAction();
    void loginSucceeded();
    void loginFailed(const KWNetWorkError& error);
    void accountInfoArrived();

    ImageView* headerView;
    ImageView* headerLogoView;
    Button* loginButton;
    Button* registerButton;
    Button* helpButton;
    Button* forgetPasswordButton;
    /// For developers, who place it themselves.
    Button* autoFillForTestButton;
    qsizetype clickCount = 0;

    /// The history, most recent first. Its table and its button exist only while it has rows.
    QList<StoredLogin> dataSource;
    KWTableView* tableView = nullptr;
    PullButton* pullButton = nullptr;
    Animation turning;
};
