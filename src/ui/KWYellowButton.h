#pragma once

#include "ui/Button.h"

/// The bright yellow button with a dark title.
class KWYellowButton : public Button {
    Q_OBJECT

public:
    explicit KWYellowButton(const QString& title = {})
        : Button(title, theme::heading, 16)
    {
        setBackgroundColor(theme::highlight);
        setBackgroundColor(theme::primary, Highlighted);
        setBackgroundColor(theme::primary, Selected);
    }
};
