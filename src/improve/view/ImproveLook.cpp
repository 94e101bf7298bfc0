/*
 * Builds the bars, strips and paired figures shared by the improvement screens. Each function
 * returns a new piece for the caller to place in a layout, and keeps no state between calls.
 */
#include "improve/view/ImproveLook.h"

#include "ui/Hairline.h"

namespace improveLook {

View* sectionBar(const QString& title, Button* button)
{
    // The right margin is 0 because a button made by barButton brings its own right inset.
    View* bar = box(row({.margins = {theme::margin, 0, 0, 0}, .spacing = 8},
                        {imageView("mark_icon_default"), label(theme::title, 16, title), stretch(), button}),
                    theme::white);
    bar->setFixedHeight(50);
    bar->setBottomLineWithColor(theme::separator, 0.5, theme::margin);
    return bar;
}

Button* barButton(const QString& title, const Image& image, int rightMargin)
{
    Button* button = textButton(title, theme::detail, 13);
    button->setImage(image);
    button->setImagePosition(Button::ImagePosition::Left, 6);
    button->setContentInsets({12, 12, rightMargin, 12});
    return button;
}

View* grayStrip(const QColor& lineColor)
{
    auto* strip = new View(theme::background);
    strip->setFixedHeight(9);
    // Both lines start in one colour; a caller can set the top one again afterwards, as the key
    // points header does.
    strip->setTopLineWithColor(lineColor);
    strip->setBottomLineWithColor(lineColor);
    return strip;
}

LayoutItem figuresOver(const Figure& left, const Figure& right, Label* infoLabel)
{
    View* verticalLineView = verticalHairline(theme::border);
    View* horizontalLineView = hairline(theme::border);
    KW_NAME_VIEWS(verticalLineView, horizontalLineView);
    const auto half = [](const Figure& figure) {
        return flex(column({.spacing = 13, .align = Align::Center}, {figure.title, figure.content}));
    };
    // The side margins belong to the inner column alone, so they inset the line and the paragraph
    // but not the row of figures.
    return column(
        {.margins = {0, 20, 0, 20}, .spacing = 20},
        {row({half(left), verticalLineView, half(right)}),
         column({.margins = {theme::margin, 0, theme::margin, 0}, .spacing = 20}, {horizontalLineView, infoLabel})});
}

} // namespace improveLook
