/*
 * Pairs a radar of grade shares with a bar chart of scores, each with its own explanation below.
 * The two are filled separately: rendering sets the radar and decides whether its block shows,
 * while updating sets the bars and the texts under both charts. The two methods touch different
 * views, so either can run again without undoing the other.
 */
#include "report/view/KWQAReportContributionView.h"

#include "platform/Format.h"
#include "report/model/KWQAAllReportViewModel.h"
#include "report/model/ReportWording.h"
#include "score/view/FiguresSection.h"
#include "score/view/HiddenFigures.h"
#include "ui/Hairline.h"
#include "ui/ImageView.h"
#include "ui/charts/RadarChartView.h"

namespace {

// The text ends in a line break, so the judgement appended to it starts on a line of its own.
constexpr auto readingTip =
    "读图提示:\n雷达图中，灰色多边形表示“你的总成绩超过了年级中多少同学”，"
    "红色多边形表示“你的单科成绩超过了年级中多少同学”。整个图形越大，代表总成绩越优秀，"
    "多边形的角代表每一个科目，角越冒尖，代表这一学科越优秀。在某一科目上，红色角超过灰色角越多，"
    "代表该科目在自己的优势学科，在总成绩中是拉分学科；红色角小于灰色角越多，"
    "代表该科目在所有总成绩中越拖后腿。上下浮动5%以内属正常变化范围。\n";

} // namespace

// makeRadarPart runs inside the initialiser list and uses the three members before it, so these
// have to stay declared ahead of radarPart.
KWQAReportContributionView::KWQAReportContributionView()
    : totalRankLabel(captionLabel())
    , radarChartView(new RadarChartView("还暂没有数据哦！"))
    , radarConclusionLabel(judgeText())
    , radarPart(makeRadarPart())
    , barChartView(barChart({.decimals = 1}, 0.3))
    , barConclusionLabel(judgeText())
{
    KW_NAME_VIEWS(totalRankLabel, radarChartView, radarConclusionLabel, radarPart, barChartView, barConclusionLabel);
    column(this, {.margins = verticalMargins},
           {radarPart,
            legend(swatch(theme::purple), captionLabel("同组平均分"), swatch(theme::primary), captionLabel("本次分数")),
            gap(20), chartArea(barChartView, 142), gap(24), explanation("同水平学生对比", barConclusionLabel)});
}

void KWQAReportContributionView::renderViewWithViewModel(const KWQAAllReportViewModel& viewModel)
{
    // Each subject is one corner of the radar, and two corners would enclose no area.
    const qsizetype corners = viewModel.subjects.size();
    const double total = viewModel.totalGradeDefeatPercent;
    // The beat shares of the grade tell the grade rank.
    radarPart->setVisible(corners >= 3 && viewModel.model.isShowGradeRank);
    // The share is a fraction, so 0.853 is passed on as 85.3 for the percentage.
    totalRankLabel->setText(format::fill("总成绩d击败率:%@%%", wording::oneDecimal(float(total) * 100)));
    // The total is repeated at each corner, which gives an even polygon to measure the subjects
    // against: with five subjects and a total of 0.8, its five corners lie at 0.8.
    radarChartView->setData(
        {viewModel.subjects,
         {{.values = QList<double>(corners, total), .color = theme::hint},
          {.values = viewModel.subjectsGradeDefeatPercent, .color = theme::accent, .showsValues = true}}});
}

void KWQAReportContributionView::updateViewWithViewModel(const KWQAAllReportViewModel& viewModel)
{
    const KWQAAllReportModel& model = viewModel.model;
    QList<double> groupAverages;
    // A text that is no number becomes 0 instead of being skipped, so the later averages keep
    // their places beside the subjects.
    for (const QString& average : model.sameGroupScore())
        groupAverages << average.toDouble();
    if (groupAverages.isEmpty())
        return;

    barChartView->setData(
        {viewModel.subjects, {{groupAverages, theme::purple}, {viewModel.subjectsScore, theme::primary}}});
    // An empty judgement leaves the earlier text in place, and the same holds for the text under
    // the bars.
    if (!model.subjectsCompareMeJudge.isEmpty())
        radarConclusionLabel->setText(readingTip + model.subjectsCompareMeJudge);
    if (!model.subjectsCompareGroupJudge.isEmpty()) {
        barConclusionLabel->setText(model.subjectsCompareGroupJudge);
        hiddenFigures::explainOnTap(barConclusionLabel, model.subjectsCompareGroupJudge);
    }
}

// Groups the radar with its legend, its explanation and the dividing line, so that hiding one view
// takes them away together with the gaps between them.
View* KWQAReportContributionView::makeRadarPart()
{
    return box(column({row({.spacing = 8, .justify = Align::Center},
                           {imageView("analyze_background_gray_red"), totalRankLabel, gap(25),
                            imageView("analyze_background_red"), captionLabel("单科击败率")}),
                       gap(20), chartArea(radarChartView, 229), gap(24),
                       explanation("总成绩的学科贡献度", radarConclusionLabel), gap(30), inset(hairline()), gap(23)}));
}

LayoutItem KWQAReportContributionView::explanation(const QString& title, Label* text)
{
    Label* caption = centeredLabel(theme::heading, 14, title);
    new FiguresSection(text, {caption});
    return inset(column({.spacing = 8}, {caption, text}));
}
