/*
 * Draws the line, bar, horizontal bar, radar and pie charts from fixed data and takes a picture of
 * each. The charts stand alone, without the application being launched. The bar chart is pictured
 * in several states, told apart by the name given last.
 */
#include "Tour.h"

#include "ui/charts/BarChartView.h"
#include "ui/charts/HorizontalBarChartView.h"
#include "ui/charts/LineChartView.h"
#include "ui/charts/PieChartView.h"
#include "ui/charts/RadarChartView.h"

namespace {

// Gives the chart its background, height and data and returns the same object, so that it can be
// built and pictured in one expression. Without data the chart gets an empty set, which the
// "empty" picture relies on.
ChartView* card(ChartView* chart, int height, const ChartData& data = {})
{
    chart->setBackgroundColor(theme::white);
    chart->setFixedHeight(height);
    chart->setData(data);
    return chart;
}

} // namespace

TEST_F(Tour, Charts)
{
    const ValueAxis percent{.format = {.suffix = "%"}};
    // The values are fractions, so 1 reads as 100%. The maximum of 1.1 leaves room above a full
    // bar.
    const ValueAxis rate{.format = ChartNumberFormat::percentOfFraction(), .labelCount = 5, .maximum = 1.1};
    const QStringList subjects{"语文", "数学", "英语", "物理", "化学", "生物", "政治", "历史", "地理"};

    pictureView(card(new LineChartView({.axis = percent}), 165,
                     {{"2016-03-08", "2016-04-20", "2016-05-24", "2016-07-01", "2016-09-27", "2016-11-09"},
                      {{{62, 78.4, 55, 85.3, 96, 90}, theme::accent, true}}}));

    ChartData bands{.series = {{.color = theme::primary}}};
    for (int band = 0; band < 36; ++band) {
        bands.labels << QString::number(20 * band) + "分";
        // A bell curve with its peak of 48 at band 24, labelled "480分". Band 20 gives 48 * exp(-16
        // / 40), rounded to 32, and band 0 rounds to 0.
        bands.series[0].values << std::round(48 * std::exp(-std::pow(band - 24, 2) / 40));
    }
    auto* distribution = new BarChartView({.axis = {.format = {.suffix = "人"}}});
    distribution->setMarker("analytic_star_icon_yellow", 27);
    pictureView(card(distribution, 142, bands));
    // The total comes before the nine subjects, so each series needs ten values. The 0 in the
    // first one belongs to "生物".
    pictureView(card(new BarChartView({.axis = percent, .barSpace = 0.3}), 142,
                     {QStringList("总分") + subjects,
                      {{{72, 60, 85, 77, 40, 66, 0, 58, 81, 69}, theme::purple},
                       {{84, 71, 100, 80, 52, 61, 74, 63, 88, 75}, theme::primary}}}),
                "grouped");
    // Labels with a series that has no values, as opposed to the next chart, which has neither and
    // brings a text for that case.
    pictureView(card(new BarChartView({}), 122, {subjects.first(5), {{{}, theme::primary}}}), "zero");
    pictureView(card(new BarChartView({.noDataText = "还暂没有数据哦!"}), 122), "empty");

    pictureView(card(new HorizontalBarChartView({.axis = rate, .barSpace = 0.33, .groupSpace = 0.667}), 200,
                     {{"第4题", "第3题", "第2题", "第1题"},
                      {{{0.41, 0.66, 0.853, 0.92}, theme::purple, true}, {{0, 0.75, 1, 1}, theme::primary, true}}}));

    pictureView(card(new RadarChartView({}), 229,
                     {subjects,
                      {{QList<double>(9, 0.78), theme::hint},
                       {{0.71, 1, 0.8, 0.52, 0.61, 0.74, 0.63, 0.88, 0.95}, theme::accent, true}}}));

    auto* pie = new PieChartView({});
    // The slices are amounts, not percentages: the first is 5 of 15, a third of the pie.
    pie->setSlices({{5, theme::green}, {3, theme::teal}, {4, theme::blue}, {2, theme::primary}, {1, theme::accent}});
    pictureView(card(pie, 180));
}
