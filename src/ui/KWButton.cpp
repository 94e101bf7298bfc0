/*
 * Looks the style up in a constant table and applies its colours, font size, height and corner
 * radius to a Button. at() throws for a style that has no row, so a new Style needs one here.
 */
#include "ui/KWButton.h"

namespace {

struct Look {
    int fontSize;
    QColor titleColor;
    QColor background;
    QColor pressedBackground;
    int height;
    qreal cornerRadius;
};

const std::map<KWButton::Style, Look> looks = {
    {KWButton::Style::Exit, {17, theme::white, theme::accent, theme::accentPressed, 40, 3}},
    {KWButton::Style::Accent, {14, theme::white, theme::accent, theme::accentPressed, 45, 3}},
    {KWButton::Style::White, {14, theme::secondary, theme::white, theme::separator, 40, 3}},
    {KWButton::Style::Main, {15, theme::white, theme::primary, theme::primaryPressed, 45, 3}},
    {KWButton::Style::Plain, {15, theme::title, {}, {}, 40, 3}},
    {KWButton::Style::Bar, {15, theme::white, theme::accent, theme::accentPressed, 50, 0}},
};

} // namespace

KWButton::KWButton(Style style, const QString& title)
    : Button(title, looks.at(style).titleColor, looks.at(style).fontSize)
{
    const Look& look = looks.at(style);
    // Plain has default-constructed colours, which are invalid, so this constructor sets no
    // background for it.
    if (look.background.isValid()) {
        setBackgroundColor(look.background);
        setBackgroundColor(look.pressedBackground, Highlighted);
    }
    setCornerRadius(look.cornerRadius);
    setFixedHeight(look.height);
}
