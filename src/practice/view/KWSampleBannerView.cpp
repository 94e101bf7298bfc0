/*
 * Places a sentence of explanation above a banner picture with two centred lines of text, and
 * emits bannerDidPress when the picture is pressed.
 */
#include "practice/view/KWSampleBannerView.h"

#include "ui/Gestures.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

KWSampleBannerView::KWSampleBannerView()
    : View(theme::white)
{
    setTopLineWithColor(theme::separator);
    setBottomLineWithColor(theme::separator);

    ImageView* bannerPicture = imageView("raise_bg_banner", ImageView::ContentMode::FitWidth);
    // The layout reads the width of this image. If it is 12 wide, the gap on the left is 16, equal
    // to the 4 and the arrow on the right.
    ImageView* arrow = imageView("raise_icon_banner");
    KW_NAME_VIEWS(bannerPicture);
    // The gap balances the arrow, so that the words stay in the middle.
    pin(bannerPicture,
        column({.spacing = 9, .align = Align::Center},
               {label(theme::white, 14, "您的自主练习还没有报告结果"),
                row({gap(arrow->image().width() + 4), label(theme::white, 14, "可查看样例报告"), gap(4), arrow})}));
    onPress(bannerPicture, [this] { emit bannerDidPress(); });

    const QString explanation =
        "自主练习是通过考试大数据分析得出孩子的知识点弱项，系统针对若想推送题目。您可以让孩子在学生端进行练习。";
    column(this, {.margins = {theme::margin, 20, theme::margin, 20}, .spacing = 20},
           {paragraph(theme::secondary, 14, explanation, 7), bannerPicture});
}
