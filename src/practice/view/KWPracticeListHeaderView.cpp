/*
 * Fills a two-column group with one tile per subject and passes on taps on the tiles and the
 * banner as signals. Each render makes all tiles anew from lists that run parallel in the view
 * model, where one index picks a subject, its button text and its count. The banner is made once,
 * starts hidden and then follows the model's flag.
 */
#include "practice/view/KWPracticeListHeaderView.h"

#include "platform/Format.h"
#include "practice/view/KWSampleBannerView.h"
#include "ui/Button.h"

namespace {

/// One subject's tile.
class KWPracticeListStackView : public View {
public:
    // The index must be valid in both `subjectArr` and `stackViewItemArr`, which are read without
    // a range check.
    KWPracticeListStackView(const KWPracticeListViewModel& viewModel, int index)
        : View(theme::white)
        , whiteButton(textButton(viewModel.stackViewItemArr[index], theme::accent, 12))
    {
        const QString& subject = viewModel.subjectArr[index];
        // A subject without an entry reads as 0 and so looks like one without weak points.
        const qint64 count = viewModel.knowledgeArr.value(index);
        ImageView* tagImageview = imageView();
        Label* titleLabel = label(theme::title, 15, subject);
        Label* contentLabel =
            label(theme::detail, 12, count != 0 ? format::fill("共%@个薄弱知识点", count) : "暂无薄弱知识点");
        Label* noDataLabel = label(theme::hint, 15, "暂无考试");
        KW_NAME_VIEWS(tagImageview, titleLabel, contentLabel, whiteButton, noDataLabel);

        // A subject that is neither of the two keeps an empty tag. If both names were equal, the
        // advantage would win.
        if (subject == viewModel.advantageSubject)
            tagImageview->setImage("against_title_advantage");
        else if (subject == viewModel.disAdvantageSubject)
            tagImageview->setImage("against_title_disadvantage");
        whiteButton->setCornerRadius(13);
        whiteButton->setAroundBorderWithColor(theme::placeholder, 1);
        // The count decides which of the two is seen: 3 shows the button after a gap of 13, while
        // 0 shows the notice after a gap of 18.
        whiteButton->setVisible(count != 0);
        noDataLabel->setVisible(count == 0);

        setFixedHeight(127);
        setAroundBorderWithColor(theme::separator, 0.5);
        column(
            this, {.margins = {0, 25, 0, 0}, .align = Align::Center},
            {titleLabel, gap(10), contentLabel, gap(count != 0 ? 13 : 18), withSize(whiteButton, 92, 27), noDataLabel});
        pin(this, tagImageview, {.left = 0, .top = 0});
    }

    Button* const whiteButton;
};

} // namespace

KWPracticeListHeaderView::KWPracticeListHeaderView()
    : groupStackView(new KWGroupStackView(2))
    , bannerView(new KWSampleBannerView)
{
    KW_NAME_VIEWS(groupStackView, bannerView);
    bannerView->hide();
    connect(bannerView, &KWSampleBannerView::bannerDidPress, this, &KWPracticeListHeaderView::bannerDidPress);
    column(this, {groupStackView, bannerView});
}

void KWPracticeListHeaderView::renderWithViewModel(const KWPracticeListViewModel& viewModel)
{
    QWidgetList tiles;
    for (int index = 0; index < viewModel.subjectArr.size(); ++index) {
        auto* tile = new KWPracticeListStackView(viewModel, index);
        onTap(tile->whiteButton, [=, this] { emit whiteButtonDidPressWithIndex(index); });
        tiles.append(tile);
    }
    groupStackView->setContainViews(tiles);
    bannerView->setVisible(viewModel.isShowBanner);
}
