/*
 * Lays a title and a row of medals over a yellow background, each medal with a badge for its
 * count. A subclass passes both lists to the protected constructor, which pairs them by index.
 */
#include "score/view/MedalCountView.h"

#include "ui/KWRedButton.h"

namespace {

KWRedButton* countBadge(const QString& count)
{
    auto* badge = new KWRedButton("x " + count);
    badge->setTitleFont(theme::font(13));
    badge->setCornerRadius(9);
    badge->setFixedSize(50, 18);
    // The badge is a button for its looks alone, so it lets the mouse through and takes no
    // keyboard focus.
    badge->setAttribute(Qt::WA_TransparentForMouseEvents);
    badge->setFocusPolicy(Qt::NoFocus);
    return badge;
}

} // namespace

MedalCountView::MedalCountView(const QList<Medal>& medals, const QStringList& medalArr)
    : titleLabel(centeredLabel(theme::white, 16))
{
    ImageView* backgroundImageView = imageView("backpage_yellow", ImageView::ContentMode::ScaleToFill);
    ImageView* titleImageView = imageView("title_icon");
    KW_NAME_VIEWS(titleLabel, backgroundImageView, titleImageView);
    pin(titleImageView, titleLabel);

    LayoutItems medalRow{stretch()};
    for (qsizetype index = 0; index < medals.size(); ++index) {
        const QString place = medals[index].place;
        ImageView* medal = imageView(medals[index].picture);
        medal->setObjectName("medal" + place + "ImageView");
        // A list of counts that is too short gives "0" here, and surplus counts are ignored.
        KWRedButton* badge = countBadge(medalArr.value(index, "0"));
        // The place "CenterLeft" names the badge "centerLeftButton" and its picture
        // "medalCenterLeftImageView".
        badge->setObjectName(place.left(1).toLower() + place.mid(1) + "Button");
        medalRow.push_back(column({.spacing = 8, .align = Align::Center}, {medal, badge}));
        medalRow.push_back(stretch());
    }
    overlay(this, {backgroundImageView,
                   column({gap(25), aligned(titleImageView, Align::Center), gap(27), row(medalRow), gap(25)})});
}
