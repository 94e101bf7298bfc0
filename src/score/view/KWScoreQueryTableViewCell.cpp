/*
 * Draws an exam as a white card with its type over its date at the left, and its total and an
 * arrow at the right. Everything is set once from the exam, and the cell keeps no copy of it.
 */
#include "score/view/KWScoreQueryTableViewCell.h"

#include "app/KWUtility.h"
#include "platform/Format.h"
#include "score/view/ScoreLook.h"

KWScoreQueryTableViewCell::KWScoreQueryTableViewCell(const KWExamModel& exam)
{
    Label* nameLabel = label(theme::title, 16, KWUtility::getExamTypeString(exam.type));
    Label* timeLabel = label(theme::detail, 12, exam.date());
    auto* scoreLabel = new RichLabel({.color = theme::accent, .size = 18},
                                     RichText().text(format::number(exam.realScore)).text("分", theme::hint));
    KW_NAME_VIEWS(nameLabel, timeLabel, scoreLabel);
    View* card =
        box(row({.margins = {14, 14, 14, 14}, .spacing = 10}, {flex(column({.spacing = 6}, {nameLabel, timeLabel})),
                                                               scoreLabel, imageView("list_icon_more_default")}),
            theme::white, 5);
    card->setAroundBorderWithColor(theme::border, 0.5);
    // The card is inset at both sides, and the clear cell lets the table's background show there.
    setBackgroundColor(theme::clear);
    // Insets only the sides, so the card takes the full height of the row.
    fill(this, padded(card, {scoreLook::cardGap, 0, scoreLook::cardGap, 0}));
}
