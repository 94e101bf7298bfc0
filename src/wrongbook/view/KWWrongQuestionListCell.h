#pragma once

#include "question/view/KWQuestionDifficultyButton.h"
#include "wrongbook/view/WrongQuestionPictureCell.h"

/// A row of a subject's wrong questions: the short name, the difficulty and the picture.
class KWWrongQuestionListCell : public WrongQuestionPictureCell {
    Q_OBJECT

public:
    KWWrongQuestionListCell()
        : button(new KWQuestionDifficultyButton)
    {
        KW_NAME_VIEWS(button);
        button->setAttribute(Qt::WA_TransparentForMouseEvents);
        setTitleAccessory(button);
    }

protected:
    void showModel(const KWWQQuestionModel& question) override
    {
        showQuestion(question.shortName, question.picture);
        button->setContent(question);
    }

private:
    KWQuestionDifficultyButton* const button;
};
