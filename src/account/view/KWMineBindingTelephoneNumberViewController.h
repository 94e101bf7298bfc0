#pragma once

#include "account/view/KWValidatorFormViewController.h"

/// Binds a phone number to the signed-in account. Directly above the login screen it activates the account with it.
class KWMineBindingTelephoneNumberViewController : public KWValidatorFormViewController {
    Q_OBJECT
public:
    KWMineBindingTelephoneNumberViewController();

    void backAction() override;

private:
    void sendValidateMessage(const QString& phoneNumber) override;
    void redButtonAction() override;
    void findValidatorButtonAction();

    bool isActivation() const;
    void activate();
    void bind();
};
