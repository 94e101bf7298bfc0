/*
 * Sets two number wheels side by side under a band that marks the chosen row. The wheels hold the
 * time themselves, so reading it during a glide gives the number nearest to the middle.
 */
#include "wrongbook/view/TimePicker.h"

#include "platform/Clock.h"
#include "ui/Label.h"

TimePicker::TimePicker()
    : hourWheel(new NumberWheel(24))
    , minuteWheel(new NumberWheel(60))
{
    KW_NAME_VIEWS(hourWheel, minuteWheel);
    View* band = box(centeredLabel(theme::title, 22, ":"));
    // The band lies over the wheels, so it has to let drags through to them.
    band->setAttribute(Qt::WA_TransparentForMouseEvents);
    band->setTopLineWithColor(theme::border);
    band->setBottomLineWithColor(theme::border);
    row(this, {.margins = {50, 0, 50, 0}, .justify = Align::Fill}, {hourWheel, minuteWheel});
    pin(this, withHeight(band, NumberWheel::rowHeight), {.left = 0, .right = 0});
    setTime(Clock::current().now().time());
}

void TimePicker::setTime(const QTime& time)
{
    hourWheel->setValue(time.hour());
    minuteWheel->setValue(time.minute());
}
