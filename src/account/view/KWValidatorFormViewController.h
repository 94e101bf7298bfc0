#pragma once

#include "account/view/KWFormViewController.h"
#include "account/view/KWValidatorButton.h"

/// The base of the forms on which a parent proves a phone number with an SMS code.
class KWValidatorFormViewController : public KWFormViewController {
    Q_OBJECT
protected:
    KWValidatorFormViewController(const QString& title, const QString& phonePlaceholder, Button* redButton);

    /// Asks the service for a code. The number is valid and the countdown has begun.
    virtual void sendValidateMessage(const QString& phoneNumber) = 0;

    /// The two fields as rows of a form.
    KWFormView* phoneAndCodeForm() const;
    /// Disables the form's button until an edit is made while all these fields already hold text.
    void enableButtonOnceFilled(const QList<TextField*>& fields);

    bool checkPhoneNumber() const;
    bool checkValidator() const;
    /// A callback that stops the countdown and hands the error on.
    KWFailure stoppingCountDown(KWFailure failure);
    static bool isNumberTaken(const KWNetWorkError& error);

    /// Explains why a code may not arrive and, after the separator, what to do about it.
    void showValidatorHelp(const QString& separator);

    KWTextField* const phoneNumberTextField;
    KWTextField* const validatorTextField;
    Button* const findValidatorButton;

private:
    void validatorButtonAction();

    KWValidatorButton* const validatorButton;
};
