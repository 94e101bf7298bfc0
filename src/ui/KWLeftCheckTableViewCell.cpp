/*
 * Lays a check mark and a text out in a row; the constructor goes through setSelected(), so that
 * the flag and the picture match from the start.
 */
#include "ui/KWLeftCheckTableViewCell.h"

KWLeftCheckTableViewCell::KWLeftCheckTableViewCell(const QString& text, bool selected)
    : checkImageView(imageView())
    , contentLabel(label(theme::title, 16, text))
{
    KW_NAME_VIEWS(checkImageView, contentLabel);
    row(this, {.margins = {theme::margin, 12, theme::margin, 12}, .spacing = 12}, {checkImageView, contentLabel});
    setSelected(selected);
}

void KWLeftCheckTableViewCell::setSelected(bool selected)
{
    m_selected = selected;
    checkImageView->setImage(selected ? "list_select_selected_yellow" : "list_select_selected_unpressed");
}
