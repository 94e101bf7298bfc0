#pragma once

#include "report/model/KWQASingleReportModel.h"
#include "score/model/KWSchoolConfigModel.h"

/// The three paragraphs of advice in a subject's report. Their figures are compared in single precision, and which
/// sentence a parent reads at a boundary turns on that.
namespace SingleReportJudges {

/// The score against the grade and the class, without the beat share and the standing where the school hides the
/// grade rank, and without the class average's sentence where it hides that average.
QString getScoreAnalysisContrastJudge(const KWSubjectScoreModel& score, const KWSchoolConfigModel& school = {});
/// The paper's place in the subject's history, which runs oldest first. Empty when the history lacks the paper.
QString competenceJudge(const QList<KWSubjectScoreModel>& history, const QString& paperId);
/// Where the points were lost; the opening is left out where the school hides the grade rank, and the places that the
/// simple questions would gain where it hides both ranks.
QString getLostPointAnalyticJudge(const KWSubjectScoreModel& score, const KWQASingleReportModel& losses,
                                  const KWSchoolConfigModel& school = {});

} // namespace SingleReportJudges
