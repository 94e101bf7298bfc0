/*
 * Lays out three titled figures side by side, divided by hairlines, over a line of text and a
 * button. It starts with the figures blank and holds no logic of its own: its owner writes into
 * the public labels and connects the button.
 */
#include "score/view/KWScoreQueryAnalyzationView.h"

#include "ui/Hairline.h"

namespace {

// Flexes, so that the three columns share whatever width the hairlines leave.
LayoutItem titled(const QString& title, Label* value)
{
    return flex(column({.spacing = 8}, {centeredLabel(theme::title, 12, title), value}));
}

} // namespace

KWScoreQueryAnalyzationView::KWScoreQueryAnalyzationView()
    : View(theme::white, 4)
    , bestSubjectLabel(centeredLabel(theme::accent, 16))
    , worstSubjectLabel(centeredLabel(theme::accent, 16))
    , levelLabel(centeredLabel(theme::accent, 16))
    , analyzeButton(new KWButton(KWButton::Style::Accent, "查看分析报告"))
{
    Label* learnMoreLabel = centeredLabel(theme::detail, 12, "了解更多？就在Quillmark分析报告");
    KW_NAME_VIEWS(bestSubjectLabel, worstSubjectLabel, levelLabel, learnMoreLabel, analyzeButton);
    analyzeButton->setTitleFont(theme::font(15));
    analyzeButton->setFixedSize(160, 33);
    // Half of the height of 33, which makes the button's ends round.
    analyzeButton->setCornerRadius(16.5);
    setFixedHeight(163);
    column(this, {gap(18),
                  row({.align = Align::Fill},
                      {titled("优势学科", bestSubjectLabel), verticalHairline(), titled("劣势学科", worstSubjectLabel),
                       verticalHairline(), titled("成绩分布层次", levelLabel)}),
                  gap(19), learnMoreLabel, gap(16), analyzeButton});
}
