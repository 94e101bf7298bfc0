/*
 * Builds one row of the export history: an icon, the file's name over its time of last
 * modification, and two buttons. The cell wires up no taps; its creator does that through the
 * public button members.
 */
#include "wrongbook/view/KWPDFTableViewCell.h"

#include "platform/Format.h"

namespace {

// The button is as tall as the row, so a tap above or below the icon and title counts too.
Button* actionButton(const Image& icon, const QString& title, int width)
{
    Button* button = textButton(title, theme::secondary, 10);
    button->setImage(icon);
    button->setImagePosition(Button::ImagePosition::Top, 6);
    button->setFixedSize(width, KWPDFTableViewCell::rowHeight);
    return button;
}

} // namespace

KWPDFTableViewCell::KWPDFTableViewCell(const QFileInfo& file)
    : openButton(actionButton("open_icon_yellow", "打开", 36))
    , forwardButton(actionButton("transmit_icon_yellow", "转发", 46))
{
    ImageView* iconImageView = imageView("pdf_icon_small");
    Label* fileNameLabel = label(theme::secondary, 14, file.fileName());
    Label* timeLabel =
        label(theme::hint, 10, format::date(file.lastModified().toMSecsSinceEpoch(), "yyyy-MM-dd HH:mm:ss"));
    KW_NAME_VIEWS(iconImageView, fileNameLabel, timeLabel, openButton, forwardButton);
    // Only the end of a name tells the practice file from the review file.
    fileNameLabel->setNumberOfLines(2);
    setHighlightsWhenPressed(false);
    // Only the text column is flexible: it gets the width that the icon, the gaps and the
    // fixed-width buttons leave.
    row(this, {gap(theme::margin), iconImageView, gap(12), flex(column({.spacing = 5}, {fileNameLabel, timeLabel})),
               openButton, forwardButton});
}
