/*
 * Makes views one point thick that show their rule as a border on the bottom or left edge.
 */
#include "ui/Hairline.h"

View* hairline(const QColor& color)
{
    auto* line = new View;
    line->setFixedHeight(1);
    line->setBottomLineWithColor(color);
    return line;
}

View* verticalHairline(const QColor& color)
{
    auto* line = new View;
    line->setFixedWidth(1);
    line->setBorderWithColor(color, 0.5, View::Side::Left);
    return line;
}
