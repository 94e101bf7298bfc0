#pragma once

#include "ui/Button.h"

/// The bar that steps through problems. Its owner answers and enables the two buttons.
class KWPracticeBottomNavView : public View {
    Q_OBJECT
public:
    KWPracticeBottomNavView();

    /// `currentNumber` counts from 1.
    void setNumbers(int currentNumber, int totalNumber);

    Button* const leftButton;
    Button* const rightButton;

private:
    Label* const indexLabel;
};
