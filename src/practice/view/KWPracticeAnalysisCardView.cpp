#include "practice/view/KWPracticeAnalysisCardView.h"

#include "View/Base/Layout.h"
#include "platform/Format.h"
#include "practice/view/KWPracticeViewUtil.h"
#include "ui/Label.h"

KWPracticeAnalysisCardView::KWPracticeAnalysisCardView(const QString& name)
    : detailLabel(new RichLabel(KWPracticeViewUtil::problemStyle))
{
    Label* nameLabel = label(theme::secondary, 14, format::fill("【%@】", name));
    KW_NAME_VIEWS(nameLabel, detailLabel);
    setTopLineWithColor(theme::separator, 0.5, theme::margin, theme::margin);
    column(this, {.margins = {7, 12, theme::margin, 12}, .spacing = 7}, {nameLabel, padded(detailLabel, {7, 0, 0, 0})});
}
