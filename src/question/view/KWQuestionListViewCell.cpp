/*
 * Fills a list row with a question's points, title and picture, and turns the picture's measured
 * height into the row height that the list reads back through `heightFor`.
 */
#include "question/view/KWQuestionListViewCell.h"

KWQuestionListViewCell::KWQuestionListViewCell()
    : scoreLabel(new PointsLabel)
{
    KW_NAME_VIEWS(scoreLabel);
    setTitleAccessory(scoreLabel);
}

int KWQuestionListViewCell::heightFor(const KWQAQuestionModel& question)
{
    // A question with no stored height gets 90 + 55 = 145.
    return question.cellHeight > 0 ? qRound(question.cellHeight) : defaultHeight;
}

void KWQuestionListViewCell::setContentWithQuestionModel(const KWQAQuestionModel& question, int row)
{
    model = question;
    indexPath = row;
    scoreLabel->setContent(question.content());
    showQuestion(question.name, question.picture);
}

void KWQuestionListViewCell::reloadSectionWithSize(double pictureHeight)
{
    const double height = pictureHeight + surroundHeight;
    if (height != model.cellHeight)
        model.updateProperty("cellHeight", height);
    if (model.cellHeight <= 0) {
        model.cellHeight = height;
        emit reloadSectionWithIndexPath(indexPath, model);
    }
}
