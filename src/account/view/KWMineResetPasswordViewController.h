#pragma once

#include "account/view/KWFormViewController.h"

/// The second step to a new password: it is typed twice, and the parent is taken back to the login screen.
class KWMineResetPasswordViewController : public KWFormViewController {
    Q_OBJECT
public:
    explicit KWMineResetPasswordViewController(const QString& phoneToken);

private:
    void redButtonAction() override;
    void leaveBothSteps();

    const QString phoneToken;
    KWTextField* const inputTextField;
    KWTextField* const confirmTextField;
};
