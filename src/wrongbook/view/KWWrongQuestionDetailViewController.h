#pragma once

#include "question/view/QuestionPageViewController.h"
#include "wrongbook/model/KWWQQuestionModel.h"

/// One wrong question of a semester. All it shows is in the records that it is handed.
class KWWrongQuestionDetailViewController : public QuestionPageViewController {
    Q_OBJECT

public:
    KWWrongQuestionDetailViewController(const QString& controllerTitle, const SemesterQuestions& questionArray,
                                        int currentIndex);

protected:
    void didStep() override;

private:
    void reloadData();

    const SemesterQuestions questionArray;
};
