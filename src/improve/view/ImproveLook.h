#pragma once

#include "ui/Button.h"

/// The pieces that the improvement tab and its key points screen are put together from.
namespace improveLook {

/// A section's white bar: the mark, the title and perhaps a button, over a line.
View* sectionBar(const QString& title, Button* button = nullptr);
/// The button of such a bar, with its own distance from the right edge.
Button* barButton(const QString& title, const Image& image, int rightMargin);
/// The grey strip between two sections.
View* grayStrip(const QColor& lineColor);

struct Figure {
    Label* title;
    LayoutItem content;
};
/// Two figures side by side, over a line and a paragraph about them.
LayoutItem figuresOver(const Figure& left, const Figure& right, Label* infoLabel);

} // namespace improveLook
