#pragma once

#include "question/model/QuestionFacts.h"
#include "ui/ImageView.h"

#include <array>

/// "难度" and three stars, of which more are yellow the harder the question. A tap shows its statistics.
class KWQuestionDifficultyButton : public View {
    Q_OBJECT

public:
    KWQuestionDifficultyButton();

    void setContent(const QuestionFacts& facts);

private:
    void showJudgeAlert();

    std::array<ImageView*, 3> stars;
    std::optional<QuestionFacts> question;
};
