#pragma once

#include "ui/Label.h"

/// The red mark for something new: a dot, or a number in a pill.
class BadgeView : public Label {
    Q_OBJECT

public:
    /// Starts as a dot.
    BadgeView();

    /// Shows the number, "99+" beyond 99, and hides the badge for 0.
    void setCount(int count);
};
