#pragma once

#include "report/model/KWQAAllReportViewModel.h"

/// The texts of the whole-exam report. Their figures are compared in single precision, and which sentence a parent
/// reads at a boundary turns on that.
namespace AllReportJudges {

/// The opening of the conclusion.
QString examJudge(const KWQAAllReportViewModel& viewModel);
/// The text under the subject table, without the class average's sentence where the school hides that average.
QString subjectScoreInfoJudge(const KWExamModel& exam, const KWSchoolConfigModel& school = {});
QString progressJudge(const KWExamModel& exam, const std::optional<KWExamModel>& previousExam);

// These two need the deep report's figures in the view model's record, and continue its conclusion, in this order.

/// Sets `totalScoreLevel`.
void placeInBand(KWQAAllReportViewModel& viewModel);
/// Sets `subjectsCompareMeJudge` and `subjectsCompareGroupJudge`. Where the record's school hides the grade rank,
/// the first is empty, the second says so, and the conclusion ends without advice chosen by the grade's shares.
void subjectsCompareMeAndGroup(KWQAAllReportViewModel& viewModel);

} // namespace AllReportJudges
