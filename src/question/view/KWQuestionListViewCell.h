#pragma once

#include "question/model/KWQAQuestionModel.h"
#include "question/view/PointsLabel.h"
#include "question/view/QuestionCell.h"

/// A row of a paper's question list. It stores the height that its picture turns out to need.
class KWQuestionListViewCell : public QuestionCell {
    Q_OBJECT

public:
    KWQuestionListViewCell();

    static int heightFor(const KWQAQuestionModel& question);
    void setContentWithQuestionModel(const KWQAQuestionModel& question, int row);

signals:
    /// The question has been measured for the first time; the record holds its new `cellHeight`.
    void reloadSectionWithIndexPath(int row, const KWQAQuestionModel& question);

protected:
    void reloadSectionWithSize(double pictureHeight) override;

private:
    PointsLabel* const scoreLabel;
    KWQAQuestionModel model;
    int indexPath = 0;
};
