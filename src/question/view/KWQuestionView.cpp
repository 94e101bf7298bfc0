/*
 * Stacks a caption line with the difficulty button over the question's picture, and reports a
 * press on the block through a signal.
 */
#include "question/view/KWQuestionView.h"

#include "ui/Gestures.h"

KWQuestionView::KWQuestionView()
    : View(theme::panel)
    , judgeButton(new KWQuestionDifficultyButton)
    , imageView(new QuestionPictureView(Image(QuestionPictureView::placeholderName).height()))
{
    Label* nameLabel = label(theme::secondary, 14, "题目");
    KW_NAME_VIEWS(nameLabel, judgeButton, imageView);
    setBottomLineWithColor(theme::separator, 0.5, theme::margin, theme::margin);
    // The button is higher than the caption, to be easy to hit.
    column(this, {.margins = {theme::margin, 8, theme::margin, 15}, .spacing = 5},
           {row({nameLabel, stretch(), withHeight(judgeButton, 31)}), imageView});
    // The 0 is the place of the question's picture in the page list that
    // `QuestionPageViewController` builds for its album.
    onPress(this, [this] { emit showBigImagesWithIndex(0); });
}

void KWQuestionView::setContent(const QuestionContent& question)
{
    judgeButton->setContent(question);
    imageView->showQuestion(question.picture);
}
