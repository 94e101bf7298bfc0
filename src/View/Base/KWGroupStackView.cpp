/*
 * Cuts the views into rows with the same number of cells and stacks those rows in a column; 5
 * views in 2 columns give a third row of one view and one empty cell.
 */
#include "View/Base/KWGroupStackView.h"

KWGroupStackView::KWGroupStackView(int column, int space, int verticalSpace)
    : column(column)
    , space(space)
    , verticalSpace(verticalSpace)
{
}

LayoutItem KWGroupStackView::arrange(LayoutItems views) const
{
    // A step of zero would never end the loop.
    const size_t perRow = std::max(1, column);
    LayoutItems rows;
    for (size_t first = 0; first < views.size(); first += perRow) {
        LayoutItems cells;
        // Empty places keep the columns of a short last row.
        for (size_t i = first; i < first + perRow; ++i)
            cells.push_back(flex(i < views.size() ? overlay({views[i]}) : overlay({})));
        rows.push_back(row({.spacing = space, .align = Align::Fill}, std::move(cells)));
    }
    // The member `column` hides the function, hence the `::`.
    return ::column({.margins = {leftMargin, topMargin, rightMargin, bottomMargin}, .spacing = verticalSpace},
                    std::move(rows));
}
