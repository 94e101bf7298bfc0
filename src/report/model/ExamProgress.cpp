/*
 * Sets an exam beside the one before it, both as figures to draw and as text. `compareExams`
 * matches subjects by name and lines up their shares, while `judgeProgress` picks a sentence for
 * the total's change and sorts the subjects into those that rose and those that fell. Neither uses
 * the other's result, and the text is returned for the caller to keep.
 */
#include "report/model/ExamProgress.h"

#include "platform/Format.h"
#include "report/model/ReportWording.h"

using namespace wording;

namespace {

constexpr Band totalChanges[] = {
    {0.15, "本次考试你的孩子年级排名上升了%@%%，简直是超音速！"},
    {0.10, "本次考试你的孩子年级排名上升了%@%%，真是进步神速！"},
    {0.05, "本次考试你的孩子年级排名上升了%@%%，进步可喜呦！"},
    {-0.05, "本次考试你的孩子年级排名与上次基本持平，期待下次考试有进步喔！"},
    {anyLower, "警告！前方高能！！本次考试你的孩子年级排名下降了%@%%，痛定思痛，试题解析+错题本，先查缺再补漏！"},
};

template<class Result>
float changeBetween(const Result& now, const Result& before)
{
    // Each share is narrowed before the subtraction, so single precision settles a change that
    // sits at a band's edge.
    return float(beatShare(now.gradeDefeatPercent)) - float(beatShare(before.gradeDefeatPercent));
}

QString amountOf(float change)
{
    // The sentence around it already says rise or fall, so the sign is dropped: -0.08 becomes 8.
    return oneDecimal(std::abs(change * 100));
}

} // namespace

// The reset also clears the text and the hidden flag, so a caller sets those two afterwards.
void ExamProgress::compareExams(const KWExamModel& exam, const std::optional<KWExamModel>& previousExam)
{
    *this = {};
    totalGradeDefeatPercent = beatShare(exam.gradeDefeatPercent);
    if (previousExam)
        previousTotalGradeDefeatPercent = beatShare(previousExam->gradeDefeatPercent);

    const auto earlier = previousExam ? previousExam->subjectScoreModels : QList<KWSubjectScoreModel>();
    for (const KWSubjectScoreModel& score : exam.subjectScoreModels) {
        const auto before = std::ranges::find(earlier, score.subject, &KWSubjectScoreModel::subject);
        subjects << score.subject;
        subjectsGradeDefeatPercent << beatShare(score.gradeDefeatPercent);
        previousGradeDefeatPercent << (before == earlier.end() ? 0 : beatShare(before->gradeDefeatPercent));
    }
}

QString judgeProgress(const KWExamModel& exam, const KWExamModel& previousExam)
{
    QStringList rises;
    QStringList falls;
    // A subject that only one of the exams has is not mentioned.
    for (const KWSubjectScoreModel& now : exam.subjectScoreModels) {
        for (const KWSubjectScoreModel& before : previousExam.subjectScoreModels) {
            if (now.subject != before.subject)
                continue;
            const float change = changeBetween(now, before);
            // The float nearest to 0.05 is slightly above the double 0.05, so a change of that
            // value counts as a rise.
            if (change > 0.05)
                rises << format::fill("%@科目提升了%@%%", now.subject, amountOf(change));
            else if (change < -0.05)
                falls << format::fill("%@科目下降了%@%%", now.subject, amountOf(change));
        }
    }

    const float change = changeBetween(exam, previousExam);
    return format::fill(bandOf(totalChanges, change).text, amountOf(change)) +
           naming("\n其中%@，有进步，望继续保持！", rises, "，") + naming("\n%@，有退步，需引起注意！", falls, "，");
}
