/*
 * Draws a run's difficulty counts twice, as a pie of shares and as paired bars with a legend.
 * renderWithViewModel hands the same counts of all problems to both charts, and the counts of
 * fully right ones to the bars alone. The counts and their titles are stored from the easiest
 * level up; the pie takes them in that order, while the bars take titles and counts reversed
 * together.
 */
#include "practice/view/KWPracticeResultView.h"

namespace {

constexpr QColor rightColor = theme::primary;
constexpr QColor allColor = theme::purple;

/// The bars run from the hardest level to the easiest.
template<class List, class Levels>
List hardestFirst(const Levels& levels)
{
    // Counts of {1, 2, 3, 4, 5} come out as {5, 4, 3, 2, 1}. Titles and values must both pass
    // through here, or a bar would stand over another level's name.
    return List(levels.rbegin(), levels.rend());
}

LayoutItem barLegendItem(const QColor& color, const QString& text)
{
    return row({.spacing = 6}, {withSize(new View(color), 10, 10), label(theme::secondary, 12, text)});
}

} // namespace

KWPracticeResultView::KWPracticeResultView()
    : KWPracticeBasicCardView("本次作业知识点及比例")
    , pieView(new KWInfoPieView)
    , barView(new BarChartView({.axis = {.labelCount = 5, .headroom = 0.2}, .barSpace = 0.333, .groupSpace = 1.5}))
{
    // The legend is built by hand from the two colour constants that the bars use, so a change to
    // a constant reaches both.
    View* lengendView = box(row({.spacing = 30, .justify = Align::Center},
                                {barLegendItem(rightColor, "全对的题"), barLegendItem(allColor, "所有题")}));
    KW_NAME_VIEWS(pieView, lengendView, barView);
    column(contentView, {padded(pieView, contentMargins), separator(),
                         column({.margins = contentMargins, .spacing = 10},
                                {label(theme::title, 14, "练习结果"), lengendView, withHeight(barView, 122)})});
    renderPieViewWithTestData();
    renderBarViewWithTestData();
}

void KWPracticeResultView::renderWithViewModel(const KWPracticeViewModel& run)
{
    renderPieViewWithDifficultDegreeArr(run.difficultDegreeArr());
    renderBarViewWithDifficultDegreeArr(run.difficultDegreeArr(), run.difficultDegreeRightArr());
}

void KWPracticeResultView::renderPieViewWithDifficultDegreeArr(const DifficultyCounts& all)
{
    pieView->setData(pies::byDifficulty(all));
}

void KWPracticeResultView::renderBarViewWithDifficultDegreeArr(const DifficultyCounts& all,
                                                               const DifficultyCounts& right)
{
    // Within a level the right bar comes before the bar of all problems, the order in which the
    // legend names them.
    barView->setData(
        {hardestFirst<QStringList>(pies::difficultyTitles),
         {{hardestFirst<QList<double>>(right), rightColor}, {hardestFirst<QList<double>>(all), allColor}}});
}

void KWPracticeResultView::renderPieViewWithTestData()
{
    pieView->setData(pies::of(pies::difficultyTitles, {19, 3, 43, 23, 1}));
}

void KWPracticeResultView::renderBarViewWithTestData()
{
    // These figures are written in drawing order and are not reversed, so the first of each list
    // belongs to the hardest level.
    barView->setData({hardestFirst<QStringList>(pies::difficultyTitles),
                      {{{10, 3, 1, 2, 8}, allColor}, {{12, 11, 11, 8, 8}, rightColor}}});
}
