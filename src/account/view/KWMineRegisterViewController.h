#pragma once

#include "account/view/KWValidatorFormViewController.h"

/// Creates a parent's account from a phone number, a password and an SMS code, and leads on to binding a child.
class KWMineRegisterViewController : public KWValidatorFormViewController {
    Q_OBJECT
public:
    KWMineRegisterViewController();

private:
    void sendValidateMessage(const QString& phoneNumber) override;
    void redButtonAction() override;
    void helpButtonAction();
    KWFailure showRefusal();
    void goToLogin();

    KWTextField* const passwordTextField;
    Button* const helpButton;
};
