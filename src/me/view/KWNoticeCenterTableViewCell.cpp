/*
 * Builds a table row from values read once in the constructor, so a later change to the notice
 * shows only in a new cell.
 */
#include "me/view/KWNoticeCenterTableViewCell.h"

#include "app/KWNotice.h"
#include "platform/Format.h"

namespace {

// Text that is no number converts to 0 and is then formatted as the start of 1970.
QString timeText(const QString& timestamp)
{
    // The bounds keep a nonsensical number from overflowing.
    const double seconds = qBound(0.0, timestamp.toDouble(), 1e11);
    return format::smartPassedTimeAndDetailTime(QDateTime::fromSecsSinceEpoch(qint64(seconds)));
}

} // namespace

KWNoticeCenterTableViewCell::KWNoticeCenterTableViewCell(const KWNotice& notice)
    : unreadImageView(imageView("list_message_bg_default"))
    , contentLabel(paragraph(theme::secondary, 16, notice.title))
    , timeLabel(label(theme::hint, 12, timeText(notice.timestamp)))
{
    KW_NAME_VIEWS(unreadImageView, contentLabel, timeLabel);
    setBackgroundColor(theme::panel);
    column(this, {.margins = {32, 14, 14, 14}, .spacing = 10}, {contentLabel, timeLabel});
    // The mark lies inside the left margin of 32, so hiding it does not move the text.
    pin(this, unreadImageView, {.left = 14, .top = 20});
    unreadImageView->setHidden(notice.isRead);
}
