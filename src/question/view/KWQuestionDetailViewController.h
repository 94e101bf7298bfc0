#pragma once

#include "question/model/KWQAQuestionModel.h"
#include "question/view/QuestionPageViewController.h"

/// One question of a paper. Its answers and statistics are fetched whenever it comes up.
class KWQuestionDetailViewController : public QuestionPageViewController {
    Q_OBJECT

public:
    KWQuestionDetailViewController(const QList<KWQAQuestionModel>& questionArray, int currentIndex);

protected:
    void viewDidLoad() override { getData(); }
    void didStep() override { getData(); }

private:
    void getData();
    /// The current question as it is stored, or else as it was listed.
    KWQAQuestionModel getLocalData() const;

    const QList<KWQAQuestionModel> questionArray;
};
