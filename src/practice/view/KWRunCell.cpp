/*
 * Lays out a list row from a table item, with a picture and a status label that the subclass makes
 * and passes in. The subclass chooses the label's look and this constructor sets its text. The
 * item also decides whether the preview button is visible and whether the report button is
 * enabled; the taps on both are left to whoever holds the cell.
 */
#include "practice/view/KWRunCell.h"

#include "ui/Hairline.h"

KWRunCell::KWRunCell(const KWTableItem& item, QWidget* picture, Label* statusLabel)
    : watchButton(textButton("预览", theme::secondary, 14))
    , redButton(filledButton(item.additionTextTwo, 12, theme::accent, theme::accentPressed, 4))
    , topGray(new View(theme::background))
{
    Label* titleLabel = label(theme::title, 14, item.text);
    Label* contentLabel = paragraph(theme::detail, 12, item.detailText, 4);
    View* lineView = hairline();
    KW_NAME_VIEWS(titleLabel, contentLabel, watchButton, lineView, redButton, topGray);

    statusLabel->setText(item.additionTextOne);
    watchButton->setImage("list_icon_more_default");
    watchButton->setImagePosition(Button::ImagePosition::Right, 7);
    // The insets widen the area that can be tapped. With the button pinned to the card's right
    // edge, the inset on that side keeps its content at the page margin.
    watchButton->setContentInsets({10, 12, theme::margin, 12});
    watchButton->setVisible(item.isShow);
    redButton->setBackgroundColor(theme::placeholder, Button::Disabled);
    redButton->setTitleColor(theme::white, Button::Disabled);
    redButton->setEnabled(item.additionTwoEnable);
    topGray->setBottomLineWithColor(theme::separator);
    setBottomLineWithColor(theme::separator);

    // The 50 to the right of the title keeps a long title from running under the preview button,
    // which floats above this layout.
    const LayoutItem texts =
        column({.margins = {0, 2, 0, 0}, .spacing = 12}, {padded(titleLabel, {0, 0, 50, 0}), contentLabel});
    View* card = box(
        column({.margins = {theme::margin, 20, theme::margin, 0}},
               {row({.spacing = 14, .align = Align::Start}, {withSize(picture, pictureSize, pictureSize), flex(texts)}),
                gap(20), lineView, withHeight(row({statusLabel, stretch(), withSize(redButton, 70, 25)}), 50)}));
    // Pinned 10 from the top with an inset of 12, the button's content starts at 22, level with
    // the title at 20 + 2.
    pin(card, watchButton, {.top = 10, .right = 0});
    column(this, {withHeight(topGray, 9), card});
}
