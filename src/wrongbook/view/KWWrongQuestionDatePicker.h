#pragma once

#include "ui/ModalView.h"
#include "wrongbook/view/TimePicker.h"

/// An alert that asks for the time of the review reminder.
class KWWrongQuestionDatePicker : public ModalView {
    Q_OBJECT

public:
    KWWrongQuestionDatePicker();

    /// Runs when "确定" has closed the alert; `datePicker` can still be read then.
    void setHideWithConfirmBlock(std::function<void()> block) { hideWithConfirmBlock = std::move(block); }

    TimePicker* const datePicker;

private:
    std::function<void()> hideWithConfirmBlock;
};
