/*
 * Draws a subject's history as a line chart with two arrows and a judgement below. Rendering puts
 * the chart at its start and sets the arrows for that position. From then on a click is only
 * passed on as a signal, and the host moves the chart through the public members. Two nested boxes
 * decide what shows: the outer one holds everything, the inner one just the chart and its arrows.
 */
#include "report/view/KWQAReportCompetenceView.h"

#include "report/model/KWQASingleReportViewModel.h"
#include "score/view/HiddenFigures.h"

namespace {

Button* arrowButton(const Image& enabled, const Image& disabled, Qt::Key key)
{
    Button* button = imageButton(enabled);
    button->setImage(disabled, Button::Disabled);
    button->setKeys({key});
    return button;
}

ChartData historyOf(const KWQASingleReportViewModel& viewModel)
{
    QStringList dates = viewModel.subjectHistoryTime;
    QList<double> percentages;
    // The loop takes each text by value because remove changes it in place. A text of 0.85 becomes
    // 85 on the axis, and one that is no number counts as 0.
    for (QString fraction : viewModel.subjectHistoryCompetence)
        percentages << fraction.remove('%').toDouble() * 100;
    // One point would make no line.
    if (dates.size() == 1) {
        // The single value is doubled under a blank date, so one exam at 0.8 gives a flat line
        // from 80 to 80.
        dates.prepend(" ");
        percentages << percentages.value(0);
    }
    return {dates, {{.values = percentages, .color = theme::accent, .showsValues = true}}};
}

} // namespace

// The two boxes are built from the views before them, so the header has to keep declaring them
// last: members are initialised in the order of their declaration.
KWQAReportCompetenceView::KWQAReportCompetenceView()
    : lineChartView(new LineChartView({.noDataText = "还暂没有数据！",
                                       .axis = {.format = {.suffix = "%"}, .labelCount = 5},
                                       .visiblePoints = pageLength}))
    , leftButton(arrowButton("analytic_icon_left_default", "analytic_icon_left_disabled", Qt::Key_Left))
    , rightButton(arrowButton("analytic_icon_right_default", "analytic_icon_right_disabled", Qt::Key_Right))
    , conclusionLabel(judgeText())
    , sharesView(box(column({chartArea(lineChartView, 165),
                             row({.spacing = 25, .justify = Align::Center}, {leftButton, rightButton}), gap(24)})))
    , historyView(box(column({sharesView, inset(conclusionLabel)})))
{
    KW_NAME_VIEWS(lineChartView, leftButton, rightButton, conclusionLabel, sharesView, historyView);
    historyView->hide();
    column(this, {.margins = {0, 40, 0, 30}}, {historyView});
    connect(leftButton, &Button::clicked, this, &KWQAReportCompetenceView::leftButtonDidPress);
    connect(rightButton, &Button::clicked, this, &KWQAReportCompetenceView::rightButtonDidPress);
}

void KWQAReportCompetenceView::renderViewWithViewModel(const KWQASingleReportViewModel& viewModel)
{
    // An empty history hides the judgement too, whereas a hidden grade rank takes away just the
    // chart and the arrows.
    historyView->setHidden(viewModel.subjectHistoryTime.isEmpty());
    sharesView->setVisible(!viewModel.isGradeRankHidden);
    lineChartView->setData(historyOf(viewModel));
    lineChartView->moveViewToX(0);
    leftButton->setEnabled(false);
    // Five exams fit on one page and leave this arrow off; a sixth turns it on.
    rightButton->setEnabled(viewModel.subjectHistoryTime.size() > pageLength);
    conclusionLabel->setText(viewModel.competenceJudge);
    hiddenFigures::explainOnTap(conclusionLabel, viewModel.competenceJudge);
}
