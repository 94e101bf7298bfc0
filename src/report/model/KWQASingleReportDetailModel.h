#pragma once

#include "app/db/KWModel.h"

/// The child's points on all questions of one type in a paper.
struct KWQASingleReportDetailModel : KWModel<KWQASingleReportDetailModel> {
    QString paperId;
    QString questionType;
    /// Full marks.
    std::optional<double> score;
    std::optional<double> realScore;

    KW_FIELDS(paperId, questionType, score, realScore)
};
