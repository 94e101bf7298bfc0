/*
 * Puts a text field into the alert's body and lets a check on the text decide whether confirming
 * goes ahead.
 */
#include "ui/KWEditableAlertView.h"

KWEditableAlertView::KWEditableAlertView(const QString& placeholder, const QString& cancelText,
                                         const QString& confirmText)
    : KWAlertView(2)
    , textField(new KWTextField(placeholder))
{
    KW_NAME_VIEWS(textField);
    textField->setAroundBorderWithColor(theme::border, 0.5);
    textField->setCornerRadius(3);
    cancelButton->setTitle(cancelText);
    confirmButton->setTitle(confirmText);
    setBody(withHeight(textField, 42));
}

void KWEditableAlertView::confirm()
{
    if (shouldConfirmWithInputText && !shouldConfirmWithInputText(textField->text()))
        return;
    // Listeners get the text before the base class dismisses the alert and passes the confirm
    // block on.
    emit confirmedWithInputText(textField->text());
    KWAlertView::confirm();
}

void KWEditableAlertView::showEvent(QShowEvent*)
{
    textField->setFocus();
}
