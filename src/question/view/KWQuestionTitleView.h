#pragma once

#include "question/view/PointsLabel.h"

/// A question's name, with the child's points at the other end of the line.
class KWQuestionTitleView : public View {
    Q_OBJECT

public:
    KWQuestionTitleView();

    void setContent(const QuestionContent& question);

private:
    Label* const nameLabel;
    PointsLabel* const scoreLabel;
};
