#pragma once

#include "account/model/KWIdentityType.h"
#include "account/view/KWFormViewController.h"

/// The base of the screens that add one of the current child's numbers. The service alone judges what is typed.
class KWMineAddIdentityViewController : public KWFormViewController {
    Q_OBJECT
protected:
    struct Kind {
        KWIdentityType bindType;
        QString title;
        QString rowTitle;
        QString placeholder;
        QString buttonTitle;
        /// The field's objectName.
        QString fieldName;
    };

    explicit KWMineAddIdentityViewController(const Kind& kind);

private:
    void redButtonAction() override;

    const KWIdentityType bindType;
    KWTextField* const textField;
};
