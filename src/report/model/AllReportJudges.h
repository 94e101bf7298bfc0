#pragma once

#include "report/model/KWQAAllReportViewModel.h"

/// The texts of the whole-exam report. Their figures are compared in single precision, and which sentence a parent
/// reads at a boundary turns on that.
namespace AllReportJudges {

/// The opening of the conclusion.
QString examJudge(const KWQAAllReportViewModel& viewModel);
/// The text under the subject table.
QString subjectScoreInfoJudge(const KWExamModel& exam);
QString progressJudge(const KWExamModel& exam, const std::optional<KWExamModel>& previousExam);

// These two need the deep report's figures in the view model's record, and continue its conclusion, in this order.

/// Sets `totalScoreLevel`.
void placeInBand(KWQAAllReportViewModel& viewModel);
/// Sets `subjectsCompareMeJudge` and `subjectsCompareGroupJudge`.
void subjectsCompareMeAndGroup(KWQAAllReportViewModel& viewModel);

} // namespace AllReportJudges
