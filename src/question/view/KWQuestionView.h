#pragma once

#include "question/view/KWQuestionDifficultyButton.h"
#include "question/view/QuestionPictureView.h"

/// The block that shows a question's picture and its difficulty.
class KWQuestionView : public View {
    Q_OBJECT

public:
    KWQuestionView();

    void setContent(const QuestionContent& question);

signals:
    /// The block was tapped. Its index is 0.
    void showBigImagesWithIndex(int index);

private:
    KWQuestionDifficultyButton* const judgeButton;
    QuestionPictureView* const imageView;
};
