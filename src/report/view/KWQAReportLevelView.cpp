/*
 * Draws a bar for each score band, marks the child's band and sets the child's total beside the
 * best of the grade and the class. The head counts decide whether a render does anything: without
 * them the card stays as it was, and before the first successful render that means a hidden marker
 * and empty labels.
 */
#include "report/view/KWQAReportLevelView.h"

#include "platform/Format.h"
#include "report/model/KWQAAllReportViewModel.h"
#include "score/model/ScoreFigures.h"
#include "ui/ImageView.h"

namespace {

// Drops the decimal when it is zero: 95.0 becomes 95, while 95.5 stays. The pattern must ask for
// exactly one decimal, as with two a score of 95.05 would turn into 955.
QString scoreLine(const QString& pattern, figures::Number score)
{
    return format::fill(pattern, figures::floatValue(score)).remove(".0");
}

} // namespace

KWQAReportLevelView::KWQAReportLevelView()
    : markerImageView(imageView("analyze_icon_marko_default"))
    , mineScoreLabel(captionLabel())
    , barChartView(barChart({.suffix = "人"}, 0.2))
    , gradeMaxScoreLabel(captionLabel())
    , classMaxScoreLabel(captionLabel())
    , judgeLabel(judgeText())
{
    KW_NAME_VIEWS(markerImageView, mineScoreLabel, barChartView, gradeMaxScoreLabel, classMaxScoreLabel, judgeLabel);
    markerImageView->hide();
    column(this, {.margins = {0, 45, 0, 32}},
           {row({.spacing = 10, .justify = Align::Center}, {markerImageView, mineScoreLabel}), gap(20),
            chartArea(barChartView, 142), gap(24),
            inset(row({.spacing = 30}, {gradeMaxScoreLabel, classMaxScoreLabel})), gap(3), inset(judgeLabel)});
}

void KWQAReportLevelView::renderViewWithViewModel(const KWQAAllReportViewModel& viewModel)
{
    const KWQAAllReportModel& model = viewModel.model;
    ChartData bands{.series = {{.color = theme::primary}}};
    for (const QString& headCount : model.groupsStudentNum()) {
        // A band is labelled with its lower bound. The size is read before the label is appended,
        // so the labels run 0, 20, 40 and so on.
        bands.labels << format::fill("%u分", KWQAAllReportModel::bandWidth * bands.labels.size());
        bands.series.first().values << format::truncated(headCount.toDouble());
    }
    if (bands.isEmpty())
        return;

    barChartView->setData(bands);
    // One picture serves twice, as the marker in the chart and as the key beside the child's
    // score.
    barChartView->setMarker(markerImageView->image(), model.groupIndex);
    markerImageView->show();
    mineScoreLabel->setText(scoreLine("孩子的成绩:%.1f", viewModel.examTotalScore));
    gradeMaxScoreLabel->setText(scoreLine("年级最高分:%.1f", model.gradeMaxScore));
    classMaxScoreLabel->setText(scoreLine("班级最高分:%.1f", model.classMaxScore));
    if (!model.totalScoreLevel.isEmpty())
        judgeLabel->setText(model.totalScoreLevel);
}
