/*
 * Lays the slogan between two stars in a band of fixed height and shares its line colour with the
 * rest of the header.
 */
#include "wrongbook/view/SloganView.h"

#include "ui/ImageView.h"
#include "ui/Label.h"

SloganView::SloganView(const QString& slogan)
{
    // Makes a new view on each call, because one widget cannot stand in two places.
    const auto star = [] { return imageView("tiara_icon_star_default_"); };
    row(this, {.spacing = 10, .justify = Align::Center}, {star(), label(theme::white, 16, slogan), star()});
    setTopLineWithColor(lineColor(), 0.5, theme::margin, theme::margin);
    setFixedHeight(48);
}

QColor SloganView::lineColor()
{
    return theme::withAlpha(theme::accentDark, 0.2);
}
