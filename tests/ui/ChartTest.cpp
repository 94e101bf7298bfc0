/*
 * Checks charts by the texts they report and by the pixels they paint. The helpers find a text's
 * rectangle or the area covered by one colour, and the tests compare those positions with the
 * data. One test runs four kinds of chart through crowded, odd and empty data; the others check a
 * single kind, or the axis that picks the round numbers. Sizes are set before anything is
 * measured, because texts and bars are placed within them.
 */
#include "support/Testing.h"
#include "ui/Theme.h"
#include "ui/charts/BarChartView.h"
#include "ui/charts/HorizontalBarChartView.h"
#include "ui/charts/LineChartView.h"
#include "ui/charts/PieChartView.h"
#include "ui/charts/RadarChartView.h"

using namespace testing;

namespace {

// Values are fractions shown as percentages. The fixed maximum lies a little over 1, so the scale
// ends at the 100% tick whatever the data holds; a highest value of 0.3 still gives 0% to 100%.
const ValueAxis rateAxis{.format = ChartNumberFormat::percentOfFraction(), .labelCount = 5, .maximum = 1.1};

QStringList textsOf(const ChartView& chart)
{
    QStringList texts;
    for (const ChartText& text : chart.texts())
        texts << text.text;
    return texts;
}

// Returns the first match. A missing text fails the test but lets it run on with an empty
// rectangle.
QRectF placeOf(const ChartView& chart, const QString& wanted)
{
    for (const ChartText& text : chart.texts()) {
        if (text.text == wanted)
            return text.rect;
    }
    ADD_FAILURE() << "not shown: " << qPrintable(wanted);
    return {};
}

/// The smallest rectangle around all that is painted in the colour.
QRect areaOf(QWidget& chart, const QColor& color)
{
    // Only pixels of exactly this colour count, so blended edges are left out and callers allow a
    // pixel or two. A colour that is nowhere painted gives an empty rectangle.
    const QImage picture = chart.grab().toImage();
    return QRegion(QBitmap::fromImage(picture.createMaskFromColor(color.rgb(), Qt::MaskOutColor))).boundingRect();
}

// The pattern's %1 takes index times step: "%1分" with 38 and 20 runs from 0分 to 740分.
QStringList numbered(const QString& pattern, int count, int step = 1)
{
    QStringList labels;
    for (int index = 0; index < count; ++index)
        labels << pattern.arg(index * step);
    return labels;
}

TEST(Chart, ValueAxisStandsOnRoundNumbersThatItsFormatCanTellApart)
{
    // The third row has no decimals, so its ticks stay on whole numbers, where steps of a half
    // would repeat a label; the fourth has one decimal and may step by 0.5. Zero and infinity give
    // no usable range and fall back to 0 and 1.
    const struct {
        ValueAxis axis;
        double highest;
        const char* labels;
    } cases[] = {
        {{.format = {.suffix = "人"}}, 25, "0人 5人 10人 15人 20人 25人"},
        {{.format = {.suffix = "%"}}, 100, "0% 20% 40% 60% 80% 100%"},
        {{.labelCount = 5, .headroom = 0.2}, 2, "0 1 2"},
        {{.format = {.decimals = 1}}, 2.5, "0 0.5 1 1.5 2 2.5"},
        {rateAxis, 0.3, "0% 20% 40% 60% 80% 100%"},
        {{}, 0, "0 1"},
        {{}, qInf(), "0 1"},
    };
    for (const auto& [axis, highest, expected] : cases) {
        QStringList labels;
        for (const double tick : axis.scaleFor({{"a"}, {{{highest}}}}).ticks)
            labels << axis.format(tick);
        EXPECT_EQ(labels.join(' '), expected);
    }
}

TEST(Chart, EveryKindDrawsCrowdedAndOddDataWithoutOverlapAndSaysWhenItHasNone)
{
    LineChartView line({.noDataText = "无"});
    BarChartView bars({.noDataText = "无"});
    HorizontalBarChartView rows({.noDataText = "无", .axis = rateAxis});
    RadarChartView radar("无");
    // The first sample is crowded. The second has long names, zeros only, and a series with a NaN,
    // a negative value and fewer values than names. The third has one enormous value.
    const ChartData samples[] = {
        {numbered("%1分", 38, 20), {{QList<double>(38, 0.9), theme::accent, true}}},
        {numbered("很长很长的名字%1", 3), {{{0, 0, 0}, theme::accent, true}, {{qQNaN(), -4}, theme::purple, true}}},
        {{"总分"}, {{{1e300}, theme::accent}}},
    };
    for (ChartView* chart : std::initializer_list<ChartView*>{&line, &bars, &rows, &radar}) {
        SCOPED_TRACE(chart->metaObject()->className());
        chart->resize(337, 165);
        for (const ChartData& data : samples) {
            chart->setData(data);
            const QList<ChartText> texts = chart->texts();
            EXPECT_THAT(textsOf(*chart), AllOf(Not(IsEmpty()), Not(Contains("无"))));
            for (const ChartText& text : texts) {
                EXPECT_TRUE(QRectF(chart->rect()).contains(text.rect)) << qPrintable(text.text);
                // A rectangle with an area intersects itself, so a count of 1 means that it meets
                // no other text.
                EXPECT_EQ(std::ranges::count_if(texts, [&](auto& other) { return other.rect.intersects(text.rect); }),
                          1);
            }
        }
        chart->setData({});
        EXPECT_THAT(textsOf(*chart), ElementsAre("无"));
    }
}

TEST(Chart, LineWindowShowsFivePointsAndStopsAtTheLast)
{
    LineChartView chart({.axis = {.format = {.suffix = "%"}}});
    chart.resize(337, 165);
    chart.setData({numbered("考试%1", 7), {{{85.3, 61, 62, 63, 64, 65, 66}, theme::accent, true}}});
    EXPECT_THAT(textsOf(chart), AllOf(IsSupersetOf({"考试0", "考试4", "85%", "64%"}), Not(Contains("考试5"))));

    chart.moveViewToX(5);
    // Seven points with five in view leave 2 as the last possible start, so asking for 5 stops
    // there.
    EXPECT_EQ(chart.firstVisibleIndex(), 2);
    EXPECT_THAT(textsOf(chart), AllOf(IsSupersetOf({"考试2", "考试6", "62%", "66%"}), Not(Contains("85%"))));
}

TEST(Chart, GroupedBarsStandInSeriesOrderAndTheMarkerOnItsBar)
{
    BarChartView chart({.barSpace = 0.3});
    chart.resize(337, 142);
    // Both groups bear the same name, so they must be told apart by position. The first holds only
    // zeros, which leaves the second group's bars as the painted areas measured below, in the
    // right half.
    chart.setData({{"总分", "总分"}, {{{0, 40}, theme::purple}, {{0, 80}, theme::primary}}});
    const QRect before = areaOf(chart, theme::purple);
    const QRect now = areaOf(chart, theme::primary);
    EXPECT_GT(before.left(), chart.width() / 2);
    EXPECT_LT(before.right(), now.left());
    EXPECT_NEAR(now.height(), 2 * before.height(), 2);

    QPixmap marker(10, 12);
    marker.fill(theme::green);
    // The index counts groups from zero: 1 puts the marker on the second group's first bar, and 2
    // is past the end and draws nothing.
    chart.setMarker(marker, 1);
    EXPECT_NEAR(areaOf(chart, theme::green).center().x(), before.center().x(), 1);
    EXPECT_NEAR(areaOf(chart, theme::green).bottom(), before.top(), 2);
    chart.setMarker(marker, 2);
    EXPECT_TRUE(areaOf(chart, theme::green).isEmpty());
}

TEST(Chart, HorizontalRowsCountFromTheBottomAndKeepEveryValue)
{
    HorizontalBarChartView chart({.axis = rateAxis, .barSpace = 0.33, .groupSpace = 0.667});
    chart.resize(329, 120);
    chart.setData({{"一", "二"}, {{{0.853, 0.5}, theme::purple, true}, {{0.853, 1}, theme::primary, true}}});
    EXPECT_GT(placeOf(chart, "一").top(), placeOf(chart, "二").top());
    EXPECT_NEAR(areaOf(chart, theme::primary).right(), placeOf(chart, "100%").center().x(), 2);
    // 85% is no tick of this axis, so both come from the bars: equal values in two series are each
    // written.
    EXPECT_EQ(textsOf(chart).count("85%"), 2);
    EXPECT_EQ(textsOf(chart).count("100%"), 3);
}

TEST(Chart, RadarKeepsEveryLabelAndValueOfNineSubjectsAtFullMarks)
{
    RadarChartView chart("");
    chart.resize(337, 229);
    chart.setData(
        {numbered("科目%1", 9), {{QList<double>(9, 0.5), theme::hint}, {QList<double>(9, 1), theme::accent, true}}});
    // Eighteen texts are nine names and nine values. The values belong to the second series alone,
    // as the first does not ask for its values to be drawn.
    EXPECT_THAT(textsOf(chart), AllOf(IsSupersetOf(numbered("科目%1", 9)), SizeIs(18)));
    EXPECT_EQ(textsOf(chart).count("100%"), 9);
}

TEST(Chart, DoughnutWritesSharesClockwiseAroundItsHole)
{
    PieChartView chart("没有有效数据");
    chart.resize(180, 180);
    // The slices add up to 6, so 2, 3 and 1 give 33.3%, 50% and 16.7%, and the zero slice writes
    // nothing. Going clockwise from the top, green covers the first 120 degrees, right of the
    // centre at 90, and accent the last 60, left of it.
    chart.setSlices({{2, theme::green}, {0, theme::teal}, {3, theme::blue}, {1, theme::accent}});
    EXPECT_THAT(textsOf(chart), UnorderedElementsAre("33.3%", "50%", "16.7%"));
    EXPECT_GE(areaOf(chart, theme::green).left(), 90);
    EXPECT_LE(areaOf(chart, theme::accent).right(), 90);

    chart.setSlices({{4, theme::green}});
    const QImage ring = chart.grab().toImage();
    // This point is 60 from the centre, on the ring; the next is 35 from it, inside the hole.
    EXPECT_EQ(ring.pixelColor(30, 90), theme::green);
    EXPECT_NE(ring.pixelColor(55, 90), theme::green);

    // A total of zero has no shares to work out, so the text for missing data takes their place.
    chart.setSlices({{0, theme::green}});
    EXPECT_THAT(textsOf(chart), ElementsAre("没有有效数据"));
}

} // namespace
