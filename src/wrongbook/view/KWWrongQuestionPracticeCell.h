#pragma once

#include "wrongbook/view/WrongQuestionPictureCell.h"

/// A row of a practice list: a wrong question's full name over its picture.
class KWWrongQuestionPracticeCell : public WrongQuestionPictureCell {
    Q_OBJECT

protected:
    void showModel(const KWWQQuestionModel& question) override { showQuestion(question.name, question.picture); }
};
