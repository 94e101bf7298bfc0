#pragma once

#include "account/view/KWFormViewController.h"

/// Gives the account its user name, which the service accepts only once.
class KWMineBindingUserNameViewController : public KWFormViewController {
    Q_OBJECT
public:
    KWMineBindingUserNameViewController();

private:
    void redButtonAction() override;
    void sendName();

    KWTextField* const userNameTextField;
};
