#pragma once

#include "ui/ImageView.h"
#include "ui/ScrollView.h"

class KWQAReportTitleView;

/// The base of the two reports: a yellow page that scrolls, with the title banner and then a stack of cards.
class ReportPage : public View {
    Q_OBJECT

public:
    ScrollView* const scrollView;

protected:
    /// The room under the last card.
    static constexpr int bottomMargin = 20;

    ReportPage();

    /// A card with its title picture across its top edge. The two are left out while all that the card would show is
    /// what the school hides.
    static LayoutItem titled(ImageView* title, QWidget* card);
    void setCards(int spacing, LayoutItems cards);

    KWQAReportTitleView* const titleView;
};
