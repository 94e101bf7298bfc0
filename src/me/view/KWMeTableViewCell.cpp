/*
 * Lays out a row with an icon and title on the left, and a detail text and unread badge on the
 * right.
 */
#include "me/view/KWMeTableViewCell.h"

#include "app/KWTableItem.h"

namespace {

constexpr int badgeHeight = 20;

} // namespace

KWMeTableViewCell::KWMeTableViewCell(const KWTableItem& item, qint64 unreadCount)
    : commonImageView(imageView(item.imageName))
    , commonTitleLabel(label(theme::title, 16, item.text))
    , commonDetailLabel(label(theme::detail, 16, item.detailText))
    , badgeLabel(centeredLabel(theme::white, 13, QString::number(unreadCount)))
{
    KW_NAME_VIEWS(commonImageView, commonTitleLabel, commonDetailLabel, badgeLabel);
    badgeLabel->setBackgroundColor(theme::accent);
    badgeLabel->setCornerRadius(badgeHeight / 2.0);
    // Never narrower than high, so a short number sits in a circle: text 8 wide gives max(20, 18)
    // = 20, and text 22 wide gives a pill of 32.
    badgeLabel->setFixedSize(std::max(badgeHeight, naturalWidth(badgeLabel) + 10), badgeHeight);
    // A count of zero hides the badge, though its label holds "0".
    badgeLabel->setVisible(unreadCount > 0);
    row(this, {.margins = {15, 0, 12, 0}},
        {commonImageView, gap(7), commonTitleLabel, gap(10), stretch(), commonDetailLabel, badgeLabel});
    showDisclosureIndicator();
}
