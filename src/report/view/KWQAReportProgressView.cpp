/*
 * Draws a legend, a bar chart and a judgement text that compare two exams, either as a rounded
 * card or as a flat section. Both render methods first pick the look through setIsPractice and
 * then share showProgress, so they differ in style alone. The constructor applies the card look,
 * which gives the view its layout before any data arrives.
 */
#include "report/view/KWQAReportProgressView.h"

#include "score/view/HiddenFigures.h"

namespace {

// Puts the total first, so a total of 0.8 with subjects of 0.5 and 0.75 gives 80, 50, 75. The bar
// labels follow the same order, with 总分 ahead of the subjects.
QList<double> percentages(double total, const QList<double>& subjects)
{
    QList<double> values{total * 100};
    for (const double share : subjects)
        values << share * 100;
    return values;
}

} // namespace

// Members are initialised in the order the class declares them, and sharesView is built from the
// five before it, so it must stay declared after them.
KWQAReportProgressView::KWQAReportProgressView()
    : purpleBackgroundView(swatch(theme::purple))
    , previousRankLabel(captionLabel("前一次排名"))
    , yellowBackgroundView(swatch(theme::primary))
    , currentRankLabel(captionLabel("本次排名"))
    , barChartView(barChart({.suffix = "%"}, 0.3))
    , sharesView(box(column({legend(purpleBackgroundView, previousRankLabel, yellowBackgroundView, currentRankLabel),
                             gap(20), chartArea(barChartView, 142), gap(24)})))
    , conclusionLabel(judgeText())
{
    KW_NAME_VIEWS(purpleBackgroundView, previousRankLabel, yellowBackgroundView, currentRankLabel, barChartView,
                  sharesView, conclusionLabel);
    setIsPractice(false);
}

void KWQAReportProgressView::renderViewWithViewModel(const ExamProgress& progress)
{
    setIsPractice(false);
    showProgress(progress);
}

void KWQAReportProgressView::renderViewWithImproveViewModel(const ExamProgress& progress)
{
    setIsPractice(true);
    showProgress(progress);
}

void KWQAReportProgressView::setIsPractice(bool isPractice)
{
    setCornerRadius(isPractice ? 0 : cardRadius);
    setBottomLineWithColor(theme::border, isPractice ? 0.5 : 0);
    conclusionLabel->setLineSpacing(isPractice ? 5 : 6);
    column(this, {.margins = isPractice ? QMargins(0, 20, 0, 20) : verticalMargins},
           {sharesView, inset(conclusionLabel)});
}

void KWQAReportProgressView::showProgress(const ExamProgress& progress)
{
    // Every bar is a share of the grade, which tells the grade rank.
    sharesView->setVisible(!progress.isGradeRankHidden);
    // Without a previous total the first bar of this series stands at 0.
    const auto before =
        percentages(progress.previousTotalGradeDefeatPercent.value_or(0), progress.previousGradeDefeatPercent);
    const auto now = percentages(progress.totalGradeDefeatPercent, progress.subjectsGradeDefeatPercent);
    barChartView->setData({QStringList("总分") + progress.subjects, {{before, theme::purple}, {now, theme::primary}}});
    conclusionLabel->setText(progress.progressJudge);
    hiddenFigures::explainOnTap(conclusionLabel, progress.progressJudge);
}
