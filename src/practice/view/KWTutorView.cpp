/*
 * Shows the tutoring runs in a table with a banner as its header. The constructor installs the
 * banner hidden, sets the text for an empty list and forwards presses on the banner as a signal of
 * this view. Each renderWithViewModel call then sets the banner's visibility anew and hands the
 * runs to the base class, which gets its cells through the makeCell override.
 */
#include "practice/view/KWTutorView.h"

#include "practice/view/KWRunCell.h"
#include "practice/view/KWSampleBannerView.h"
#include "ui/RemoteImageView.h"

namespace {

class KWTutorViewCell : public KWRunCell {
public:
    // Delegates so that the avatar and the label have names: the base class takes them, and the
    // private constructor's body can still fill the avatar.
    explicit KWTutorViewCell(const KWTableItem& item)
        : KWTutorViewCell(item, roundAvatar(pictureSize, 2.5), label(item.additionTextOneColor, 12))
    {
    }

private:
    KWTutorViewCell(const KWTableItem& item, RemoteImageView* avatarButton, Label* deadLineLabel)
        : KWRunCell(item, avatarButton, deadLineLabel)
    {
        KW_NAME_VIEWS(avatarButton, deadLineLabel);
        // additionJudge decides how imageName is read: loaded as a remote picture with a default
        // avatar, or set directly as an image.
        if (item.additionJudge)
            avatarButton->load(item.imageName, "default_avatar");
        else
            avatarButton->setImage(item.imageName);
    }
};

} // namespace

KWTutorView::KWTutorView()
    : bannerView(new KWSampleBannerView)
{
    KW_NAME_VIEWS(bannerView);
    bannerView->hide();
    tableView->setTableHeaderView(box(column({bannerView})));
    showEmptyListText();
    connect(bannerView, &KWSampleBannerView::bannerDidPress, this, &KWTutorView::bannerDidPress);
}

void KWTutorView::renderWithViewModel(const KWTutorListViewModel& viewModel)
{
    bannerView->setVisible(viewModel.isShowBanner);
    renderRuns(viewModel);
}

void KWTutorView::showEmptyListText()
{
    tableView->setEmptyView(new EmptyView({.title = "有考试或练习记录才能查看题分知识点", .titleSize = 14}));
}

KWRunCell* KWTutorView::makeCell(const KWTableItem& item) const
{
    return new KWTutorViewCell(item);
}
