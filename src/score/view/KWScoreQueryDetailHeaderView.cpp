/*
 * Sets two centred lines of text over a background picture in a band of fixed height. The child's
 * name is read once, on construction, while the exam's name stays blank until setExamName.
 */
#include "score/view/KWScoreQueryDetailHeaderView.h"

#include "platform/Format.h"
#include "score/model/ScoreSheet.h"
#include "ui/ImageView.h"

KWScoreQueryDetailHeaderView::KWScoreQueryDetailHeaderView()
    : examNameLabel(centeredLabel(theme::textOnPrimary, 14))
{
    Label* nameLabel = boldLabel(theme::textOnPrimary, 18, format::fill("%@专属成绩单", scoreSheet::childName()));
    KW_NAME_VIEWS(nameLabel, examNameLabel);
    setFixedHeight(headerHeight);
    // Goes in before the names, so that they lie over it.
    pin(this, imageView("pic_bg_yellow", ImageView::ContentMode::FitWidth), {.left = 0, .top = 0, .right = 0});
    pin(this, column({.spacing = 5}, {aligned(nameLabel, Align::Center), examNameLabel}),
        {.left = 0, .top = 47, .right = 0});
}
