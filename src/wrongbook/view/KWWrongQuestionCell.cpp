/*
 * Draws a semester's card with two buttons and reports a press of either through one signal, which
 * carries the action and the semester. The semester is kept in `model`, so a cell can be filled
 * again without new connections.
 */
#include "wrongbook/view/KWWrongQuestionCell.h"

KWWrongQuestionCell::KWWrongQuestionCell()
    : titleLabel(centeredLabel(theme::title, 15))
{
    Button* leftButton = actionButton(Practise, "练习错题", "wrong_question_lianxi_icon");
    Button* rightButton = actionButton(Review, "复习错题", "wrong_question_fuxi_icon");
    KW_NAME_VIEWS(titleLabel, leftButton, rightButton);

    const LayoutItem buttons =
        row({.spacing = 14, .align = Align::Fill, .justify = Align::Fill}, {leftButton, rightButton});
    View* card = box(column({.margins = {14, 20, 14, 18}, .spacing = 20}, {withHeight(titleLabel, 18), flex(buttons)}),
                     theme::white, 5);
    card->setAroundBorderWithColor(theme::border, 0.5);
    setBackgroundColor(theme::clear);
    setHighlightsWhenPressed(false);
    fill(this, padded(card, {9, 0, 9, 0}));
}

Button* KWWrongQuestionCell::actionButton(Action action, const QString& title, const Image& icon)
{
    constexpr int radius = 18;
    Button* button = textButton(title, {225, 186, 4}, 13);
    button->setImage(icon);
    button->setImagePosition(Button::ImagePosition::Left, 7);
    button->setBackgroundColor({252, 244, 220});
    button->setCornerRadius(radius);
    // At twice the radius, 36, the rounded ends are exact half circles; anything lower could not
    // hold the corners.
    button->setMinimumHeight(2 * radius);
    // `model` is read when the button is pressed, not when it is made, so the signal carries the
    // semester that was set last.
    onTap(button, [this, action] { emit buttonPressedWithIndex(action, model); });
    return button;
}

void KWWrongQuestionCell::setContentWithExamInfoModel(const KWWQExamInfoModel& semester)
{
    model = semester;
    titleLabel->setText(semester.semesterName);
}
