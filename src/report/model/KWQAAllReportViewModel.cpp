/*
 * Turns two stored exams, and then a deep report, into the texts and figures of the whole-exam
 * report. `setUpDataBaseContent` comes first: it fills `subjects`, the total and a fresh `model`,
 * on which the second step builds. A new reply and a stored report both end in
 * `setUpStoredContent`, so their band and texts are made the same way. That step continues the
 * conclusion in `model`, so it needs a fresh one each time.
 */
#include "report/model/KWQAAllReportViewModel.h"

#include "platform/Format.h"
#include "report/model/AllReportJudges.h"
#include "report/model/ReportWording.h"
#include "score/model/ScoreFigures.h"

namespace {

/// From an exam or from one of its subjects.
template<class Result>
KWQAAllReportViewModel::SubjectInfo infoOf(const QString& subject, const Result& result)
{
    const auto text = [](figures::Number figure) { return wording::oneDecimal(figures::floatValue(figure)); };
    return {.subject = subject,
            .score = text(result.realScore),
            .classAvg = format::fill("班级平均分%@", text(result.classAvg)),
            .classRank = format::fill("班级排名%@", text(result.classRank)),
            .gradeAvg = format::fill("年级平均分%@", text(result.gradeAvg)),
            .gradeRank = format::fill("年级排名%@", text(result.gradeRank))};
}

/// Empty, not absent, when there are no numbers.
QString joined(const QList<Json>& numbers)
{
    QStringList texts;
    for (const Json& number : numbers)
        texts << format::number(number.number().value_or(0));
    // The difference matters to the readers of the record: splitting "" gives one blank item,
    // while a null text gives no items.
    return texts.isEmpty() ? "" : texts.join(',');
}

} // namespace

KWQAAllReportViewModel KWQAAllReportViewModel::viewModelWithExamId(const QString& examId)
{
    KWQAAllReportViewModel viewModel;
    viewModel.examId = examId;
    return viewModel;
}

void KWQAAllReportViewModel::setUpDataBaseContent(const KWSchoolConfigModel& school)
{
    name = format::fill("%@成绩分析", examModel.name);
    examTotalScore = examModel.realScore;
    // This resets the inherited part, so the hidden flag and the progress text are set after it.
    compareExams(examModel, previousExamModel);

    subjectsInfo = {infoOf("总分", examModel)};
    subjectsScore.clear();
    for (const KWSubjectScoreModel& score : std::as_const(examModel.subjectScoreModels)) {
        subjectsInfo << infoOf(score.subject, score);
        // A missing score counts as 0, which keeps this list in step with `subjects`.
        subjectsScore << score.realScore.value_or(0);
    }

    subjectScoreInfoJudge = AllReportJudges::subjectScoreInfoJudge(examModel, school);
    isGradeRankHidden = !school.isShowGradeRank;
    progressJudge =
        isGradeRankHidden ? hiddenGradeRankText : AllReportJudges::progressJudge(examModel, previousExamModel);
    model = {};
    // The judge on the next line is given the whole view model, so the school's choice is put in
    // place before it.
    model.setSchool(school);
    model.examJudge = AllReportJudges::examJudge(*this);
}

void KWQAAllReportViewModel::setUpNetworkContent(const Json& deepReport)
{
    KWQAAllReportModel report;
    report.groupsStudentNumStr = deepReport["grade"].isArray() ? joined(deepReport["grade"].items()) : QString();
    report.moveUpForTwentyScore = deepReport["canRaise"].integer().value_or(-1);
    report.gradeMaxScore = deepReport["gradeMaxScore"].number();
    report.classMaxScore = deepReport["classMaxScore"].number();

    QList<Json> bandAverages;
    // The averages follow the order of `subjects`, and a value that is no number holds its place
    // as 0: 88 and nothing give "88,0".
    for (const QString& subject : std::as_const(subjects))
        bandAverages << deepReport["sameLevel"][subject];
    report.sameGroupScoreStr = joined(bandAverages);
    setUpStoredContent(report);
}

// Only figures are copied. The flags and texts of `stored` stay behind, so `model` keeps the
// school's choice from the first step.
void KWQAAllReportViewModel::setUpStoredContent(const KWQAAllReportModel& stored)
{
    model.examId = examId;
    model.groupsStudentNumStr = stored.groupsStudentNumStr;
    // The band is worked out from the child's total, not taken from `stored`: 437 points give band
    // 21, which runs from 420 to 439.
    model.groupIndex = figures::integerValue(examTotalScore) / KWQAAllReportModel::bandWidth;
    model.moveUpForTwentyScore = stored.moveUpForTwentyScore;
    model.gradeMaxScore = stored.gradeMaxScore;
    model.classMaxScore = stored.classMaxScore;
    model.sameGroupScoreStr = stored.sameGroupScoreStr;

    AllReportJudges::placeInBand(*this);
    AllReportJudges::subjectsCompareMeAndGroup(*this);
}
