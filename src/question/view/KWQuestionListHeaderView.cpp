/*
 * Shows the summary above a paper's question list: a bar chart of the score rate for each question
 * type, then the points lost by difficulty with a conclusion. The constructor creates the chart
 * and labels first and then builds the two sections around them. setupContent only fills these
 * views, so it can be called again with new statistics.
 */
#include "question/view/KWQuestionListHeaderView.h"

#include "platform/Format.h"
#include "score/view/ScoreLook.h"
#include "ui/Hairline.h"

namespace {

// The height the chart gets for each bar, and the number of characters kept of a type's name.
constexpr int barPitch = 40;
constexpr int longestTypeName = 4;

/// A white box from edge to edge, under a marked title.
View* section(const QString& title, LayoutItem content)
{
    auto* titleLabel = new RichLabel({.size = 15}, scoreLook::markedTitle(title));
    // The title has padding on one side only, and the hairline shares it; the content below is
    // padded separately.
    View* view = box(column({padded(column({withHeight(titleLabel, 49), hairline()}), {theme::margin, 0, 0, 0}),
                             padded(std::move(content), {theme::margin, 15, theme::margin, 0})}),
                     theme::white);
    view->setTopLineWithColor(theme::border);
    view->setBottomLineWithColor(theme::border);
    return view;
}

Label* figureLabel()
{
    // The dashes stand in until setupContent brings the first figures.
    return centeredLabel(theme::accent, 30, "- -");
}

} // namespace

KWQuestionListHeaderView::KWQuestionListHeaderView()
    : View(theme::background)
    , horizontalChartView(new HorizontalBarChartView(
          {.noDataText = "还暂没有数据哦！",
           .axis = {.format = ChartNumberFormat::percentOfFraction(), .labelCount = 5, .maximum = 1.1},
           .barSpace = 0.75}))
    , leftScoreLabel(figureLabel())
    , centerScoreLabel(figureLabel())
    , rightScoreLabel(figureLabel())
    , conclusionLabel(paragraph(theme::detail, 12))
{
    // scoreRates and lostPoints place member views in their layouts, so they may run only once the
    // initialiser list has created those views.
    View* topView = section("题型得分占比", scoreRates());
    View* bottomView = section("失分难度构成", lostPoints());
    KW_NAME_VIEWS(topView, horizontalChartView, bottomView, leftScoreLabel, centerScoreLabel, rightScoreLabel,
                  conclusionLabel);
    conclusionLabel->addLineSpace(6);
    column(this, {.margins = {0, 9, 0, 9}, .spacing = 9}, {topView, bottomView});
}

LayoutItem KWQuestionListHeaderView::scoreRates()
{
    // The legend is built by hand; its square must keep the same purple as the bars set in
    // setupContent.
    const LayoutItem legend = row({.spacing = 8, .justify = Align::Center},
                                  {withSize(new View(theme::purple), 12, 12), label(theme::title, 12, "得分率")});
    return column({legend, gap(14), horizontalChartView, gap(10)});
}

LayoutItem KWQuestionListHeaderView::lostPoints()
{
    // Each figure is flexible, so the three share the width left between the dividers.
    const auto figure = [](const QString& title, Label* scoreLabel) {
        return flex(column({.spacing = 3}, {centeredLabel(theme::title, 15, title), scoreLabel}));
    };
    const auto divider = [] { return withHeight(verticalHairline(), 47); };
    return column({row({figure("简单题丢分", leftScoreLabel), divider(), figure("中等题丢分", centerScoreLabel),
                        divider(), figure("困难题丢分", rightScoreLabel)}),
                   gap(7), conclusionLabel, gap(15)});
}

void KWQuestionListHeaderView::setupContent(const QuestionStat& stat)
{
    QStringList names;
    QList<double> rates;
    // Names and rates are filled in step, as the chart matches them by position. A type with 18 of
    // 24 points gives 0.75, and one without full marks gives 0.
    for (const QuestionTypeScore& type : stat.questionDetails) {
        names << type.questionType.left(longestTypeName);
        rates << type.rate();
    }
    // One pitch more than there are bars: five types make 40 * 6 = 240. With no types, 40 remains
    // for the chart's text about missing data.
    horizontalChartView->setFixedHeight(barPitch * (int(names.size()) + 1));
    horizontalChartView->setData({names, {{.values = rates, .color = theme::purple, .showsValues = true}}});

    leftScoreLabel->setText(format::number(stat.simpleLostScore));
    centerScoreLabel->setText(format::number(stat.middleLostScore));
    rightScoreLabel->setText(format::number(stat.hardLostScore));
    // An empty judge clears the conclusion of an earlier call.
    conclusionLabel->setText(stat.judge);
}
