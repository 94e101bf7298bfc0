/*
 * Shows a time picker with a confirm and a cancel button on a card over a dimmed background. Both
 * buttons close the alert, but only the confirm button passes on the stored block. The block gets
 * no arguments, so it has to read the chosen time from `datePicker`.
 */
#include "wrongbook/view/KWWrongQuestionDatePicker.h"

#include "ui/KWRedButton.h"
#include "ui/KWWhiteButton.h"

KWWrongQuestionDatePicker::KWWrongQuestionDatePicker()
    : datePicker(new TimePicker)
{
    Label* titleLabel = centeredLabel(theme::title, 15, "请选择复习提醒的时间");
    auto* redButton = new KWRedButton("确定");
    auto* whiteButton = new KWWhiteButton("取消");
    const LayoutItem buttons =
        row({.spacing = 12, .align = Align::Fill, .justify = Align::Fill}, {redButton, whiteButton});
    View* mainAlertView = box(column({.margins = {22, 30, 22, 18}}, {titleLabel, gap(12), withHeight(datePicker, 170),
                                                                     gap(26), withHeight(buttons, 40)}),
                              theme::panel, 10);
    KW_NAME_VIEWS(mainAlertView, titleLabel, datePicker, redButton, whiteButton);

    setBackgroundColor(theme::withAlpha(Qt::black, 0.2));
    pin(this, mainAlertView, {.left = 25, .top = 140, .right = 25});
    // The block is looked up at the tap, so it can be set after construction.
    onTap(redButton, [this] { dismiss(hideWithConfirmBlock); });
    onTap(whiteButton, [this] { dismiss(); });
}
