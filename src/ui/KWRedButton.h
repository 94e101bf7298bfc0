/*
 * Sets up a button with a white title on the accent colour; it looks the same selected as pressed,
 * since both states share one background.
 */
#pragma once

#include "ui/Button.h"

/// The filled button in the accent colour.
class KWRedButton : public Button {
    Q_OBJECT

public:
    explicit KWRedButton(const QString& title = {})
        : Button(title, theme::white, 17)
    {
        setBackgroundColor(theme::accent);
        setBackgroundColor(theme::accentPressed, Highlighted);
        setBackgroundColor(theme::accentPressed, Selected);
        setCornerRadius(3);
    }
};
