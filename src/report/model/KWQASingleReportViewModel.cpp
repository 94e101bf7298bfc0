/*
 * Builds the report of one paper in two steps. `setUpDataBaseContent` turns the stored score, the
 * exam and the subject's history into texts and keeps the school's choice; `setUpNetworkContent`
 * then works through the question types and the questions. The second step needs the first,
 * because its closing judgement reads `subjectScoreModel` and `school`. Statistics from a reply
 * and from the database take the same path, and each run starts a new `model`.
 */
#include "report/model/KWQASingleReportViewModel.h"

#include "platform/Format.h"
#include "question/model/Difficulty.h"
#include "report/model/ExamProgress.h"
#include "report/model/ReportWording.h"
#include "report/model/SingleReportJudges.h"
#include "score/model/ScoreFigures.h"

using namespace wording;
using figures::floatValue;

namespace {

KWQASingleReportViewModel::Points pointsOf(double total, double got)
{
    return {.total = points(total) + "分", .get = points(got) + "分", .lost = points(total - got) + "分"};
}

// A question without full marks, or a group without a head count, leads to a division by zero. The
// lists of rates take 0 in place of the resulting NaN or infinity.
double finiteOrZero(double rate)
{
    return std::isfinite(rate) ? rate : 0;
}

} // namespace

KWQASingleReportViewModel KWQASingleReportViewModel::viewModelWithPaperId(const QString& paperId,
                                                                          const QString& subjectName)
{
    return {.paperId = paperId, .subject = subjectName};
}

void KWQASingleReportViewModel::setUpDataBaseContent(const QList<KWSubjectScoreModel>& historySubjectArr,
                                                     const KWSchoolConfigModel& school)
{
    const auto scoreText = [](figures::Number score) { return oneDecimal(floatValue(score)) + "分"; };
    // A share runs from 0 to 1 and is shown as a percentage: 0.875 reads 87.5%.
    const auto shareText = [](figures::Number share) { return oneDecimal(float(beatShare(share)) * 100) + '%'; };

    // Kept because the second step passes it to the judgement on lost points.
    this->school = school;
    const KWSubjectScoreModel& record = subjectScoreModel;
    // The stored record's subject replaces the one given at creation, and the title on the next
    // line uses it.
    subject = record.subject;
    name = format::fill("%@%@成绩分析", examModel.name, subject);
    realScore = oneDecimal(floatValue(record.realScore));
    classAvg = school.classAvgText(scoreText(record.classAvg));
    gradeAvg = school.gradeAvgText(scoreText(record.gradeAvg));
    classMaxScore = scoreText(record.classMaxScore);
    gradeMaxScore = scoreText(record.gradeMaxScore);
    defeatClassRankPersent = school.classRankText(shareText(record.classDefeatPercent));
    defeatGradeRankPersent = school.gradeRankText(shareText(record.gradeDefeatPercent));
    scoreMedal = school.shownOf(record).scoreMedal;
    progressMedal = school.shownOf(record).progressMedal;
    isAnyMedalHidden = !school.isShowGradeRank || !school.isShowClassRank;
    scoreAnalysisContrastJudge = SingleReportJudges::getScoreAnalysisContrastJudge(record, school);
    isGradeRankHidden = !school.isShowGradeRank;
    // The hidden notice stands in only when there is a history. With an empty one the judge is
    // asked even if the grade rank is hidden.
    competenceJudge = isGradeRankHidden && !historySubjectArr.isEmpty()
                          ? hiddenGradeRankText
                          : SingleReportJudges::competenceJudge(historySubjectArr, paperId);

    subjectHistoryCompetence.clear();
    subjectHistoryTime.clear();
    // Both lists get one entry for each record, in the order of `historySubjectArr`, so an index
    // means the same exam in both.
    for (const KWSubjectScoreModel& earlier : historySubjectArr) {
        subjectHistoryCompetence << format::number(beatShare(earlier.gradeDefeatPercent)) + '%';
        subjectHistoryTime << earlier.time.left(10);
    }
}

void KWQASingleReportViewModel::setUpNetworkContent(const QList<KWQASingleReportDetailModel>& detailsArr,
                                                    const QList<KWQASingleReportStatusModel>& statusArr)
{
    model = {};
    model.paperId = paperId;
    setUpQuestionTypes(detailsArr);
    setUpQuestions(statusArr);
}

void KWQASingleReportViewModel::setUpQuestionTypes(const QList<KWQASingleReportDetailModel>& details)
{
    PointsByType types;
    double total = 0;
    double got = 0;
    for (const KWQASingleReportDetailModel& detail : details) {
        const Points ofType = pointsOf(detail.score.value_or(0), detail.realScore.value_or(0));
        // A type that comes again keeps its first position and takes the later figures, while the
        // totals below add up every row.
        const auto known = std::ranges::find(types, detail.questionType, &PointsByType::value_type::first);
        if (known == types.end())
            types.emplaceBack(detail.questionType, ofType);
        else
            known->second = ofType;
        total += detail.score.value_or(0);
        got += detail.realScore.value_or(0);
    }
    questionGetAndLostPointDic = types;
    allQuestionQuestionAndLostPointDic = pointsOf(total, got);
}

void KWQASingleReportViewModel::setUpQuestions(const QList<KWQASingleReportStatusModel>& questions)
{
    questionNames.clear();
    // These lists are emptied before the early return, so a paper without questions shows none
    // from an earlier run. Its lost points and judgement then stay unset in `model`.
    mineScorePercent = classScorePercent = gradeScorePercent = {};
    if (questions.isEmpty())
        return;

    std::map<Difficulty, double> lost;
    QStringList simpleLostNames;
    QStringList hardGetNames;
    for (const KWQASingleReportStatusModel& question : questions) {
        const double fullMarks = question.score.value_or(0);
        const double mine = question.realScore.value_or(0) / fullMarks;
        // The group's points are divided by the most it could have scored: 40 children with 150
        // points on a 5-point question give 150 / 200 = 0.75.
        const double classRate = question.classScore.value_or(0) / (question.classNum.value_or(0) * fullMarks);
        const double gradeRate = question.gradeScore.value_or(0) / (question.gradeNum.value_or(0) * fullMarks);

        // The grade's rate alone decides how hard a question is; the child's and the class's rates
        // play no part.
        const Difficulty level = difficulty::ofRate(gradeRate);
        lost[level] += fullMarks - question.realScore.value_or(0);
        // Both limits are included: 3 of 4 points on a hard question count as solved, and 1 of 4
        // on a simple one as missed. With 0 of 0 points the rate is NaN, which fails both tests.
        if (level == Difficulty::Hard && float(mine) >= 0.75f)
            hardGetNames << question.name;
        if (level == Difficulty::Simple && float(mine) <= 0.25f)
            simpleLostNames << question.name;

        // Prepending to all four lists keeps their indexes matched and puts the last question
        // first. The joined names above keep the order of the questions.
        questionNames.prepend(question.name);
        mineScorePercent.prepend(finiteOrZero(mine));
        classScorePercent.prepend(finiteOrZero(classRate));
        gradeScorePercent.prepend(finiteOrZero(gradeRate));
    }

    // Reading a level that no question had creates its entry with 0, so each of the three texts
    // gets a number.
    model.simpleLostPoint = points(lost[Difficulty::Simple]);
    model.middleLostPoint = points(lost[Difficulty::Middle]);
    model.hardLostPoint = points(lost[Difficulty::Hard]);
    model.simpleLostNames = simpleLostNames.join("、");
    model.hardGetNames = hardGetNames.join("、");
    // This comes last because the judge reads the points and names just put into `model`.
    model.lostPointAnalyticJudge = SingleReportJudges::getLostPointAnalyticJudge(subjectScoreModel, model, school);
}
