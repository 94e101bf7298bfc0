#pragma once

#include "question/view/QuestionPictureView.h"
#include "ui/KWTableViewCell.h"

/// The base of the rows that show a question's title over its picture.
class QuestionCell : public KWTableViewCell {
    Q_OBJECT

public:
    /// What a row needs above and below its picture.
    static constexpr int surroundHeight = 55;
    /// The height of a row whose picture has not been measured.
    static constexpr int defaultHeight = QuestionPictureView::emptyHeight + surroundHeight;

    Label* const titleLabel;
    QuestionPictureView* const questionImageView;

protected:
    QuestionCell();

    /// A view at the right end of the title line.
    void setTitleAccessory(QWidget* accessory);
    void showQuestion(const QString& title, const QString& picture);
    /// The picture has arrived and is this high.
    virtual void reloadSectionWithSize(double pictureHeight) = 0;
};
