#pragma once

#include "ui/KWAlertView.h"
#include "ui/KWTextField.h"

/// An alert that asks for one line of text. Return confirms it.
class KWEditableAlertView : public KWAlertView {
    Q_OBJECT

public:
    KWEditableAlertView(const QString& placeholder, const QString& cancelText, const QString& confirmText);

    KWTextField* const textField;
    /// When set and answering false, the alert stays up.
    std::function<bool(const QString& text)> shouldConfirmWithInputText;

signals:
    void confirmedWithInputText(const QString& text);

protected:
    void confirm() override;
    void showEvent(QShowEvent* event) override;
};
