#pragma once

#include "question/model/KWQAExamInfoModel.h"
#include "ui/KWTableView.h"

/// The analysed exams, each with its subjects. A subject opens its paper's questions.
class KWQAExamTableView : public KWTableView {
    Q_OBJECT

public:
    KWQAExamTableView();

    void setExams(const QList<KWQAExamInfoModel>& exams);

private:
    void didSelectRow(const KWQAExamInfoModel& exam, int row);
};
