#pragma once

#include "app/KWTableItem.h"
#include "score/model/KWExamModel.h"

#include <array>

/// The figures at the top of the improvement tab.
struct ImproveSummary {
    bool hasExam = false;
    /// Grade places gained since the previous exam.
    qint64 rankChange = 0;
    /// False only for a first exam.
    bool hasMoreExam = true;
    /// What the weak points together carry in the entrance exam.
    double score = 0;
    qint64 knowledgeCount = 0;
    /// The school hides the grade rank, and with it its change.
    bool isRankChangeHidden = false;

    /// From the stored weak points and the latest of that many exams.
    static ImproveSummary fetch(const std::optional<KWExamModel>& latestExam, qsizetype examCount);

    /// The left and right titles, then the left and right figures; the last may have an arrow. An item whose
    /// `additionJudge` is set says that its figure is missing.
    std::array<KWTableItem, 4> items() const;
};
