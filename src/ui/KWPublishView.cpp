/*
 * Stacks a text editor of fixed height above the photo grid, which alone makes the height vary.
 */
#include "ui/KWPublishView.h"

KWPublishView::KWPublishView()
    : View(theme::white)
    , textView(new TextView("请输入内容"))
    , photoGrid(new PhotoGridView)
{
    KW_NAME_VIEWS(textView, photoGrid);
    column(this, {.margins = {14, 14, 14, 14}, .spacing = 14}, {withHeight(textView, 120), photoGrid});
}
