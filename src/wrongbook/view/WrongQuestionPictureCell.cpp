/*
 * Remembers a question and its position, so that a height learned from the loaded picture can be
 * reported for the right row. Until then the row has a default height.
 */
#include "wrongbook/view/WrongQuestionPictureCell.h"

int WrongQuestionPictureCell::heightFor(const KWWQQuestionModel& question)
{
    return question.cellImageHeight > 0 ? qRound(question.cellImageHeight) + surroundHeight : defaultHeight;
}

void WrongQuestionPictureCell::setContentWithModel(const KWWQQuestionModel& question, IndexPath path)
{
    model = question;
    indexPath = path;
    showModel(question);
}

void WrongQuestionPictureCell::reloadSectionWithSize(double pictureHeight)
{
    if (pictureHeight != model.cellImageHeight)
        model.updateProperty("cellImageHeight", pictureHeight);
    // Reports only the first height: after 0, a measured 120 reloads the row, while a later 130 is
    // stored without a reload.
    if (model.cellImageHeight <= 0) {
        model.cellImageHeight = pictureHeight;
        emit reloadSectionWithIndexPath(indexPath, model);
    }
}
