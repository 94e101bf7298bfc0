/*
 * Lays out two step buttons of fixed width with the position label stretched between them.
 * stepButton() derives the picture, its side, the alignment and the arrow key from the one edge it
 * is given, which keeps the buttons mirror images of each other. Setting the numbers changes the
 * text alone and leaves both buttons as enabled as they were.
 */
#include "practice/view/KWPracticeBottomNavView.h"

#include "platform/Format.h"

namespace {

/// Its arrow points to, and its content hugs, that edge of the bar.
Button* stepButton(const QString& title, Align edge)
{
    const bool isLeft = edge == Align::Start;
    Button* button = textButton(title, theme::secondary, 13);
    button->setImage(isLeft ? "analytic_next_icon_left_default" : "analytic_next_icon_right_default");
    button->setImage(isLeft ? "analytic_next_icon_left_disabled" : "analytic_next_icon_right_disabled",
                     Button::Disabled);
    button->setImagePosition(isLeft ? Button::ImagePosition::Left : Button::ImagePosition::Right, 7);
    button->setContentInsets({theme::margin, 0, theme::margin, 0});
    button->setContentAlignment(edge);
    button->setFixedWidth(150);
    button->setKeys({isLeft ? Qt::Key_Left : Qt::Key_Right});
    return button;
}

} // namespace

KWPracticeBottomNavView::KWPracticeBottomNavView()
    : View(theme::white)
    , leftButton(stepButton("上一题", Align::Start))
    , rightButton(stepButton("下一题", Align::End))
    , indexLabel(centeredLabel(theme::hint, 13))
{
    KW_NAME_VIEWS(leftButton, rightButton, indexLabel);
    setTopLineWithColor(theme::border);
    row(this, {.align = Align::Fill}, {leftButton, flex(indexLabel), rightButton});
}

void KWPracticeBottomNavView::setNumbers(int currentNumber, int totalNumber)
{
    // Both numbers are shown as passed, without a range check: 3 and 10 give "3/10".
    indexLabel->setText(format::fill("%d/%d", currentNumber, totalNumber));
}
