#pragma once

#include "report/view/ReportCard.h"
#include "ui/Button.h"
#include "ui/charts/LineChartView.h"

struct KWQASingleReportViewModel;

/// The share of the grade that the child beat in a subject, exam by exam. Its host answers the arrows by moving the
/// chart and by switching them on and off.
class KWQAReportCompetenceView : public ReportCard {
    Q_OBJECT

public:
    /// How many exams the chart shows at a time.
    static constexpr int pageLength = 5;

    KWQAReportCompetenceView();

    /// Starts at the oldest exam. Without a history the card is blank.
    void renderViewWithViewModel(const KWQASingleReportViewModel& viewModel);

    LineChartView* const lineChartView;
    Button* const leftButton;
    Button* const rightButton;

signals:
    void leftButtonDidPress();
    void rightButtonDidPress();

private:
    Label* conclusionLabel;
    /// The chart and its arrows, which the card leaves out where the school hides the grade rank.
    View* sharesView;
    View* historyView;
};
