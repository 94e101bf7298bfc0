/*
 * Builds a share sheet from a table of targets and reports the user's choice through signals. The
 * constructor filters the requested tags by installed application and makes a button for each one
 * left, above a cancel button. The sheet neither shares nor closes itself: its owner listens to
 * targetTapped() and cancelled() and does both.
 */
#include "me/view/KWShareAlertView.h"

#include "View/Base/KWGroupStackView.h"
#include "platform/ExternalApps.h"
#include "ui/KWButton.h"

namespace {

// The table below has one entry for each tag, so a new target needs a tag and an entry at the same
// position.
struct Target {
    const char* buttonName;
    const char* text;
    const char* imageName;
    const char* platform;
    /// What its application opens; null for a target that needs none.
    const char* scheme;
};

/// In the order of the tags.
constexpr Target targets[] = {
    {"qqFriendsButton", "QQ好友", "share_icon_qq", "qq", "mqq://"},
    {"qqZoneButton", "QQ空间", "share_icon_qqzone", "qzone", "mqq://"},
    {"weChatFriendsButton", "微信好友", "share_icon_wechat", "wxsession", "weixin://"},
    {"weChatMomentButton", "朋友圈", "share_icon_moments", "wxtimeline", "weixin://"},
    {"sinaButton", "新浪微博", "share_icon_Sina", "sina", nullptr},
};
constexpr int columnCount = 4;
constexpr int sideMargin = 25;

// Tags start at 1 and the table at 0: QQFriends (1) gives entry 0 and Sina (5) gives entry 4.
// There is no range check, so the tag must be one of the enum's values.
const Target& targetOf(KWShareAlertView::Tag tag)
{
    return targets[tag - KWShareAlertView::QQFriends];
}

// A target without a scheme counts as installed and is therefore offered wherever it is asked for.
bool isAppInstalled(const Target& target)
{
    return !target.scheme || externalApps::canOpen(QUrl(target.scheme));
}

// Spreads what the margins and four icons leave over the three gaps. With a screen 375 wide and
// icons of 50, that is (375 - 50 - 200) / 3 = 41, rounded down. All icons are taken to be as wide
// as the QQ one.
int columnSpace()
{
    return (theme::screenWidth - 2 * sideMargin - columnCount * Image("share_icon_qq").width()) / (columnCount - 1);
}

} // namespace

KWShareAlertView::KWShareAlertView(const QList<Tag>& showShareButtons)
    : maskView(new View(theme::withAlpha(Qt::black, 0.2)))
    , groupView(new KWGroupStackView(columnCount, columnSpace(), 25))
    , containerView(new View(theme::white))
    , whiteButton(new KWButton(KWButton::Style::White, "取消"))
{
    KW_NAME_VIEWS(maskView, groupView, containerView, whiteButton);
    QWidgetList buttons;
    for (const Tag tag : showShareButtons) {
        if (isAppInstalled(targetOf(tag)))
            buttons.append(targetButton(tag));
    }
    groupView->setBackgroundColor(theme::background);
    groupView->topMargin = groupView->bottomMargin = 26;
    groupView->leftMargin = groupView->rightMargin = sideMargin;
    groupView->setContainViews(buttons);
    // When no target is left the group would be an empty band, so it is hidden and only the cancel
    // button remains.
    groupView->setHidden(buttons.isEmpty());
    whiteButton->setAroundBorderWithColor(theme::border, 0.5);

    column(containerView, {.margins = {22, 14, 22, 14}}, {whiteButton});
    // The mask takes the height that the other two leave, which keeps the buttons at the bottom.
    column(this, {flex(maskView), groupView, containerView});

    onTap(maskView, [this] { emit cancelled(); });
    onTap(whiteButton, [this] { emit cancelled(); });
}

Button* KWShareAlertView::targetButton(Tag tag)
{
    const Target& target = targetOf(tag);
    Button* button = textButton(target.text, theme::neutralText, 11);
    button->setObjectName(target.buttonName);
    button->setImage(target.imageName);
    button->setImagePosition(Button::ImagePosition::Top, 10);
    // The button captures the tag and not its position, as left-out targets shift the positions.
    onTap(button, [this, tag] { emit targetTapped(tag); });
    return button;
}

QString KWShareAlertView::snsNameofButtonTag(Tag tag)
{
    return targetOf(tag).platform;
}

// Going back counts as a cancel; the result true reports it as handled here.
bool KWShareAlertView::handleBack()
{
    emit cancelled();
    return true;
}
