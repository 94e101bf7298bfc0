#pragma once

#include "report/model/KWQAAllReportViewModel.h"
#include "report/model/KWQASingleReportViewModel.h"

/// One segment of the report screen: the whole exam or one of its subjects.
struct KWReportSelectionModel {
    QString paperId{};
    QString subjectName{};
    /// The segment's kind of report, from when it is first shown.
    std::optional<KWQAAllReportViewModel> allReport{};
    std::optional<KWQASingleReportViewModel> singleReport{};
    /// Whether its request is still out.
    bool isWaiting = false;
};
