/*
 * Puts the subject header above the inherited run list and relays the header's signals. Rendering
 * goes header, runs, footer, and the header must come before the footer, because the height of the
 * empty notice is worked out from the header as just filled.
 */
#include "practice/view/KWPracticeListView.h"

#include "practice/view/KWPracticeListHeaderView.h"
#include "practice/view/KWRunCell.h"
#include "ui/EmptyView.h"

namespace {

class KWPracticeListCell : public KWRunCell {
public:
    // Delegating keeps the two new views in parameters, so that they can be handed to the base
    // class and still be named in the body.
    explicit KWPracticeListCell(const KWTableItem& item)
        : KWPracticeListCell(item, imageView(item.imageName), label(theme::title, 12))
    {
    }

private:
    KWPracticeListCell(const KWTableItem& item, ImageView* subjectImageView, Label* practiceStatusLabel)
        : KWRunCell(item, subjectImageView, practiceStatusLabel)
    {
        KW_NAME_VIEWS(subjectImageView, practiceStatusLabel);
    }
};

} // namespace

KWPracticeListView::KWPracticeListView()
    : headerView(new KWPracticeListHeaderView)
{
    KW_NAME_VIEWS(headerView);
    // The notice for an empty list comes from the footer instead, which leaves the header in view.
    tableView->setEmptyView(nullptr);
    tableView->setTableHeaderView(headerView);
    connect(headerView, &KWPracticeListHeaderView::whiteButtonDidPressWithIndex, this,
            &KWPracticeListView::whiteButtonDidPressWithIndex);
    connect(headerView, &KWPracticeListHeaderView::bannerDidPress, this, &KWPracticeListView::bannerDidPress);
}

void KWPracticeListView::renderWithViewModel(const KWPracticeListViewModel& viewModel)
{
    headerView->renderWithViewModel(viewModel);
    renderRuns(viewModel);
    tableView->setTableFooterView(viewModel.tableviewItemArr.isEmpty() ? makeEmptyView() : nullptr);
}

KWRunCell* KWPracticeListView::makeCell(const KWTableItem& item) const
{
    return new KWPracticeListCell(item);
}

/// It takes the room under the header. Where many subjects leave none, it follows them and is scrolled to.
EmptyView* KWPracticeListView::makeEmptyView() const
{
    constexpr int leastHeight = 80;
    Label* emptyDataLabel = centeredLabel(theme::hint, 17, "您还没有任何练习记录");
    auto* emptyView = new EmptyView(emptyDataLabel);
    KW_NAME_VIEWS(emptyDataLabel, emptyView);
    // In a list 600 high, a header of 254 leaves the notice 346; a header of 560 would leave 40,
    // so it gets 80.
    emptyView->setFixedHeight(std::max(leastHeight, height() - naturalHeight(headerView, width())));
    return emptyView;
}
