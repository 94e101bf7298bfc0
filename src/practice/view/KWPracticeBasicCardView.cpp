/*
 * Stacks a title row over an empty content view and pins the line on top at `titleHeight`, outside
 * the column, so that it takes no room from the content. The title label's height uses the same
 * constant, which keeps line and title together.
 */
#include "practice/view/KWPracticeBasicCardView.h"

#include "ui/Hairline.h"

KWPracticeBasicCardView::KWPracticeBasicCardView(const QString& title)
    : View(theme::white)
    , icon(imageView("mark_icon_default"))
    , titleLabel(label(theme::title, 14, title))
    , lineView(hairline())
    , contentView(new View)
{
    KW_NAME_VIEWS(icon, titleLabel, lineView, contentView);
    setTopLineWithColor(theme::separator);
    setBottomLineWithColor(theme::separator);
    column(this, {row({.margins = {theme::margin, 0, 0, 0}, .spacing = 4}, {icon, withHeight(titleLabel, titleHeight)}),
                  contentView});
    pin(this, lineView, {.left = theme::margin, .top = titleHeight, .right = 0});
}

LayoutItem KWPracticeBasicCardView::separator()
{
    return padded(hairline(), {theme::margin, 0, 0, 0});
}
