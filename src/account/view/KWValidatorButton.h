#pragma once

#include "platform/Clock.h"
#include "ui/Button.h"

/// Asks for an SMS code, and counts a minute down before it may ask again.
class KWValidatorButton : public Button {
    Q_OBJECT
public:
    KWValidatorButton();

    void startCountDown();
    /// Makes the button ready to ask again.
    void stopCountDown();

private:
    void countDownUpdate();

    Timer timer;
    int countDown = 0;
};
