#pragma once

#include "score/model/KWScoreRankService.h"
#include "ui/Button.h"
#include "ui/KWTableView.h"

/// The ranks of one stored exam and how they changed, with arrows that step to the older and the newer exam.
class KWRankTableView : public KWTableView {
    Q_OBJECT

public:
    /// Starts on the oldest exam when this one is not stored.
    explicit KWRankTableView(const KWExamModel& examModel, Style style = Style::Grouped);

private:
    View* makeHeaderView();
    void shiftBy(int step);
    void getLocalData();

    /// Oldest first, as they were stored when the table was made.
    const ExamList examsArray;
    qsizetype currentIndex = 0;
    Label* timeLabel;
    Label* scoreLabel;
    Button* leftShiftButton;
    Button* rightShiftButton;
};
