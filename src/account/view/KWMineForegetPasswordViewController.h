#pragma once

#include "account/view/KWValidatorFormViewController.h"

/// The first step to a new password: an SMS code proves that the account's phone is the parent's.
class KWMineForegetPasswordViewController : public KWValidatorFormViewController {
    Q_OBJECT
public:
    KWMineForegetPasswordViewController();

private:
    void sendValidateMessage(const QString& phoneNumber) override;
    void redButtonAction() override;
    void findPasswordButtonAction();

    Button* const findPasswordButton;
};
