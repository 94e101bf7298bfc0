/*
 * Shows the points lost on easy, medium and hard questions above a bar chart that compares the
 * child's rates with the grade's, question by question. One number, the count of questions to
 * draw, steers a render: it sets the chart's height and how many names it gets, and it decides
 * between figures and dashes. The constructor renders an empty model, so the card has its blank
 * look from the start.
 */
#include "report/view/KWQAReportLostPointAnalyticView.h"

#include "report/model/KWQASingleReportViewModel.h"
#include "ui/Hairline.h"
#include "ui/charts/HorizontalBarChartView.h"

namespace {

constexpr QColor legendYellow{239, 202, 115};
constexpr int chartRowHeight = 40;
constexpr int emptyChartHeight = 150;

// The score's font shrinks when a long number would not fit the column.
LayoutItem lossColumn(const QString& title, Label* score)
{
    score->setAdjustsFontSizeToFitWidth(true);
    return flex(column({.spacing = 10}, {centeredLabel(theme::title, 15, title), score}));
}

} // namespace

// The rates are fractions shown as percentages, so the axis maximum of 1.1 runs a tenth past a
// full score.
KWQAReportLostPointAnalyticView::KWQAReportLostPointAnalyticView()
    : horizontalChartView(new HorizontalBarChartView(
          {.noDataText = "还暂没有数据哦！",
           .axis = {.format = ChartNumberFormat::percentOfFraction(), .labelCount = 5, .maximum = 1.1},
           .barSpace = 0.33,
           .groupSpace = 0.667}))
    , leftScoreLabel(centeredLabel(theme::accent, 30))
    , centerScoreLabel(centeredLabel(theme::accent, 30))
    , rightScoreLabel(centeredLabel(theme::accent, 30))
    , conclusionLabel(judgeText())
{
    KW_NAME_VIEWS(horizontalChartView, leftScoreLabel, centerScoreLabel, rightScoreLabel, conclusionLabel);
    column(this, {.margins = verticalMargins},
           {row({lossColumn("简单题失分", leftScoreLabel), verticalHairline(theme::border),
                 lossColumn("中等题丢分", centerScoreLabel), verticalHairline(theme::border),
                 lossColumn("困难题丢分", rightScoreLabel)}),
            gap(20), inset(hairline(theme::border)), gap(22),
            legend(swatch(theme::purple), label(theme::title, 12, "年级得分率"), swatch(legendYellow),
                   label(theme::title, 12, "我的得分率")),
            gap(20), inset(horizontalChartView), gap(12), inset(conclusionLabel)});
    renderViewWithViewModel({});
}

void KWQAReportLostPointAnalyticView::renderViewWithViewModel(const KWQASingleReportViewModel& viewModel)
{
    // Without the grade's rates there is nothing to compare with, so the count is 0 even if the
    // child's rates are there.
    const int questions = viewModel.gradeScorePercent.isEmpty() ? 0 : int(viewModel.mineScorePercent.size());
    // The chart gets one row more than there are questions, so 3 questions give 40 * 4 = 160. With
    // none, the fixed height keeps room for the no-data text.
    horizontalChartView->setFixedHeight(questions > 0 ? chartRowHeight * (questions + 1) : emptyChartHeight);
    // mid drops names beyond the child's rates, and with a count of 0 it passes none.
    horizontalChartView->setData(
        {viewModel.questionNames.mid(0, questions),
         {{.values = viewModel.gradeScorePercent, .color = theme::purple, .showsValues = true},
          {.values = viewModel.mineScorePercent, .color = theme::primary, .showsValues = true}}});

    const KWQASingleReportModel& losses = viewModel.model;
    // The losses appear only together with the comparison. Otherwise dashes and an empty judgement
    // replace whatever an earlier render left.
    leftScoreLabel->setText(questions > 0 ? losses.simpleLostPoint : "- -");
    centerScoreLabel->setText(questions > 0 ? losses.middleLostPoint : "- -");
    rightScoreLabel->setText(questions > 0 ? losses.hardLostPoint : "- -");
    conclusionLabel->setText(questions > 0 ? losses.lostPointAnalyticJudge : QString());
}
