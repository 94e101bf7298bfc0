#pragma once

#include "ui/Button.h"

/// The white, bordered button for the lesser of two choices.
class KWWhiteButton : public Button {
    Q_OBJECT

public:
    explicit KWWhiteButton(const QString& title = {})
        : Button(title, theme::secondary, 17)
    {
        setBackgroundColor(theme::white);
        setBackgroundColor(theme::background, Highlighted);
        setAroundBorderWithColor(theme::border, 0.5);
        setCornerRadius(3);
    }
};
