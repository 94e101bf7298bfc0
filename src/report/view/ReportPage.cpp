/*
 * Builds the scrolling page that a report fills: the banner at the top, then the cards in a column
 * with side margins. A subclass wraps its cards with titled and passes them to setCards in its
 * constructor.
 */
#include "report/view/ReportPage.h"

#include "report/view/KWQAReportTitleView.h"
#include "score/view/FiguresSection.h"

ReportPage::ReportPage()
    : scrollView(new ScrollView)
    , titleView(new KWQAReportTitleView)
{
    KW_NAME_VIEWS(scrollView, titleView);
    scrollView->setBackgroundColor(theme::primary);
    fill(this, scrollView);
}

LayoutItem ReportPage::titled(ImageView* title, QWidget* card)
{
    new FiguresSection(card, {title});
    // The picture starts 28 above the card. The spacing given to setCards must leave room for
    // that: 53 leaves 25 between one card and the next picture.
    return overlay({card, pinned(title, {.top = -28})});
}

void ReportPage::setCards(int spacing, LayoutItems cards)
{
    column(scrollView->contentView,
           {titleView, column({.margins = {9, 0, 9, bottomMargin}, .spacing = spacing}, std::move(cards))});
}
