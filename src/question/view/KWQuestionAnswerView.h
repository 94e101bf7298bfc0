#pragma once

#include "question/model/QuestionFacts.h"
#include "question/view/QuestionPictureView.h"
#include "ui/Button.h"

/// The block that shows one answer to a question, as a text or as a picture.
class KWQuestionAnswerView : public View {
    Q_OBJECT

public:
    enum Tag { MyAnswer = 1, ReferenceAnswer = 2 };

    explicit KWQuestionAnswerView(Tag tag);

    /// A question of an unknown answer type is shown in the way of the one before.
    void setContent(const QuestionContent& question);
    /// The address of the answer shown; empty for a text or a missing answer.
    QString currentImage() const { return imagesStringArray.value(currentIndex); }

signals:
    /// The picture was tapped. The index is the block's tag.
    void showBigImagesWithIndex(int index);

private:
    void changeAnswerButtonAction();
    void loadCurrentImage();

    const Tag tag;
    AnswerType type = AnswerType::Texts;
    QStringList imagesStringArray;
    qsizetype currentIndex = 0;

    Label* const titleLabel;
    Label* const contentLabel;
    Button* const changeAnswerButton;
    QuestionPictureView* const imageView;
};
