/*
 * Lays out three captioned figures side by side, parted by thin lines, with a slogan below. The
 * figures start at 0 and are not counted here: KWWQCollectionView writes them into the public
 * labels whenever it sets up its content.
 */
#include "wrongbook/view/KWWQCollectionHeaderView.h"

#include "ui/Hairline.h"
#include "wrongbook/view/SloganView.h"

namespace {

Label* figureLabel()
{
    return centeredLabel(theme::highlight, 28, "0");
}

// Flexible, so that the three totals share the width that the lines between them leave.
LayoutItem total(const QString& tip, Label* figure)
{
    return flex(column({gap(4), centeredLabel(theme::white, 14, tip), gap(10), figure}));
}

} // namespace

KWWQCollectionHeaderView::KWWQCollectionHeaderView()
    : View(theme::accent)
    , examNumLabel(figureLabel())
    , subjectNumLabel(figureLabel())
    , wrongNumLabel(figureLabel())
{
    const QColor lineColor = SloganView::lineColor();
    View* sloganView = new SloganView("高考状元都在用的学习秘籍");
    KW_NAME_VIEWS(examNumLabel, subjectNumLabel, wrongNumLabel, sloganView);

    const LayoutItem totals =
        row({total("考试场次", examNumLabel), verticalHairline(lineColor), total("已考科目", subjectNumLabel),
             verticalHairline(lineColor), total("所有错题", wrongNumLabel)});
    column(this, {gap(21), withHeight(totals, 65), gap(17), sloganView});
}
