#pragma once

#include "account/view/KWFormViewController.h"

/// Changes the signed-in account's password.
class KWMineEditPasswordViewController : public KWFormViewController {
    Q_OBJECT
public:
    KWMineEditPasswordViewController();

private:
    void redButtonAction() override;
    bool checkOriginalPassword() const;

    KWTextField* const originalTextField;
    KWTextField* const newTextField;
    KWTextField* const confirmTextField;
};
