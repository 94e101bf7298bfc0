/*
 * Centres a round avatar above a bold name at a fixed height; the owner sets their content through
 * the public fields.
 */
#include "me/view/KWMeHeaderView.h"

KWMeHeaderView::KWMeHeaderView()
    : View(theme::primary)
    , avatarButton(roundAvatar(89, 2.5))
    , nameLabel(boldLabel(theme::white, 16))
{
    KW_NAME_VIEWS(avatarButton, nameLabel);
    setFixedHeight(219);
    column(this, {.margins = {theme::margin, 64, theme::margin, 0}, .spacing = 11, .align = Align::Center},
           {avatarButton, nameLabel});
}
