/*
 * Draws each question beside an icon with its answer beneath, in rows built on demand from a kept
 * list. cellFor reads both the list and the last-line flag, so the setters store their value first
 * and refresh the table afterwards.
 */
#include "me/view/KWHelpTableView.h"

namespace {

class KWCommonProblemCell : public KWTableViewCell {
public:
    explicit KWCommonProblemCell(const KWTableItem& item)
    {
        ImageView* iconImageView = imageView("analyze_icon_question");
        Label* problemLabel = label(theme::title, 13, item.text);
        Label* describeLabel = paragraph(theme::detail, 12, item.detailText, 5);
        KW_NAME_VIEWS(iconImageView, problemLabel, describeLabel);
        // A question too long for the width gets a smaller font.
        problemLabel->setAdjustsFontSizeToFitWidth(true);
        column(this, {.margins = {14, 24, 14, 24}, .spacing = 13},
               {row({.spacing = 10}, {iconImageView, problemLabel}), describeLabel});
    }
};

} // namespace

KWHelpTableView::KWHelpTableView()
{
    setBackgroundColor(theme::white);
    setShowsSeparators(false);
    setEmptyView(nullptr);
}

void KWHelpTableView::setDataArr(const QList<KWTableItem>& items)
{
    // Kept as a member because the cell callback outlives this call and looks items up by row
    // number.
    dataArr = items;
    setSections({{.rowCount = int(items.size()), .cell = [this](int row) { return cellFor(row); }}});
}

void KWHelpTableView::setHiddenLastLine(bool hidden)
{
    hiddenLastLine = hidden;
    reloadData();
}

KWTableViewCell* KWHelpTableView::cellFor(int row) const
{
    auto* cell = new KWCommonProblemCell(dataArr[row]);
    // With three items, rows 0 and 1 get a line inset by the margin, and row 2 gets the closing
    // line unless that is hidden.
    if (row < dataArr.size() - 1)
        cell->setBottomLineWithColor(theme::separator, 0.5, theme::margin, theme::margin);
    else if (!hiddenLastLine)
        cell->setBottomLineWithColor(theme::separator);
    return cell;
}
