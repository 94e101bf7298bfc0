/*
 * Builds one legend entry from an 8 by 8 square and a title that takes the remaining width.
 */
#include "practice/view/LegendRow.h"

#include "ui/Label.h"

LayoutItem legendRow(const QColor& color, const QString& title)
{
    // Start alignment keeps the square at the first line when the title runs to several.
    return row({.spacing = 6, .align = Align::Start},
               {padded(withSize(new View(color), 8, 8), {0, 2, 0, 0}), flex(paragraph(theme::secondary, 9, title))});
}
