#pragma once

#include "question/model/QuestionStat.h"
#include "ui/Label.h"
#include "ui/charts/HorizontalBarChartView.h"

/// The summary above a paper's questions: the score rate by question type, and the points lost by difficulty.
class KWQuestionListHeaderView : public View {
    Q_OBJECT

public:
    KWQuestionListHeaderView();

    void setupContent(const QuestionStat& stat);

private:
    LayoutItem scoreRates();
    LayoutItem lostPoints();

    HorizontalBarChartView* const horizontalChartView;
    Label* const leftScoreLabel;
    Label* const centerScoreLabel;
    Label* const rightScoreLabel;
    Label* const conclusionLabel;
};
