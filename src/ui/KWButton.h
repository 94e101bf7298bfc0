#pragma once

#include "ui/Button.h"

/// A button in one of the house styles. The style's height and corner radius are defaults that a screen may override.
class KWButton : public Button {
    Q_OBJECT

public:
    enum class Style {
        Exit = 1,
        Accent = 2,
        White = 3,
        Main = 8,
        /// Only the shape; the caller supplies the colours.
        Plain = 11,
        /// The square-cornered bar at the bottom of a screen.
        Bar = 99,
    };

    explicit KWButton(Style style, const QString& title = {});
};
