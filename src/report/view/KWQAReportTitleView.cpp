/*
 * Lays the child's name and the report's name over a banner picture. The child's name is read
 * once, on construction, while renderViewWithTitle replaces the report's name alone.
 */
#include "report/view/KWQAReportTitleView.h"

#include "platform/Format.h"
#include "score/model/ScoreSheet.h"
#include "ui/ImageView.h"

KWQAReportTitleView::KWQAReportTitleView()
    : nameLabel(boldLabel(theme::textOnPrimary, 18, format::fill("%@专属报告", scoreSheet::childName())))
    , reportNameLabel(paragraph(theme::textOnPrimary, 14))
{
    KW_NAME_VIEWS(nameLabel, reportNameLabel);
    reportNameLabel->setAlignment(Qt::AlignHCenter);
    // The picture comes first so that the texts lie on top of it.
    overlay(this,
            {pinned(imageView("pic_bg_yellow", ImageView::ContentMode::FitWidth), {.left = 0, .top = 0, .right = 0}),
             column({.margins = {9, 37, 9, 56}, .spacing = 5}, {aligned(nameLabel, Align::Center), reportNameLabel})});
}
