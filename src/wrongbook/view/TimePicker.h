#pragma once

#include "wrongbook/view/NumberWheel.h"

#include <QTime>

/// Two wheels for choosing a time of day. They start at the present time.
class TimePicker : public View {
    Q_OBJECT

public:
    TimePicker();

    QTime time() const { return {hourWheel->value(), minuteWheel->value()}; }
    void setTime(const QTime& time);

private:
    NumberWheel* const hourWheel;
    NumberWheel* const minuteWheel;
};
