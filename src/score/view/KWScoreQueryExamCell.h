#pragma once

#include "score/model/KWExamModel.h"
#include "ui/Button.h"

/// The band under an exam in the exam list.
class KWScoreQueryExamCell : public View {
    Q_OBJECT

public:
    enum class Buttons { Detail, AnalyzeAndX };

    explicit KWScoreQueryExamCell(KWExamModel exam, Buttons buttons = Buttons::Detail);

signals:
    void detailAction(const KWExamModel& exam);
    void analyzeAction(const KWExamModel& exam);
    void xAction(const KWExamModel& exam);

private:
    KWExamModel model;
};
