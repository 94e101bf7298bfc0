#pragma once

#include "platform/Format.h"
#include "question/model/QuestionFacts.h"
#include "ui/Label.h"

/// The child's points out of a question's full marks, in the accent colour where the answer was wrong.
class PointsLabel : public Label {
    Q_OBJECT

public:
    PointsLabel()
        : Label(theme::detail, 14)
    {
    }

    void setContent(const QuestionContent& question)
    {
        setText(format::fill("%@分/共%@分", format::number(question.realScore, "--"),
                             format::number(question.score, "--")));
        setTextColor(question.isWrong ? theme::accent : theme::detail);
    }
};
