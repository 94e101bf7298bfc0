/*
 * Derives the texts and rows of the score screens from an exam, the signed-in account or the
 * classes of a grade. Nothing is kept between calls, and missing input gives an empty text, "0%"
 * or -1 instead of an error.
 */
#include "score/model/ScoreSheet.h"

#include "app/AuthorizationCenter.h"
#include "app/KWUtility.h"
#include "platform/Format.h"
#include "score/model/ScoreFigures.h"

namespace scoreSheet {

QString childName()
{
    const KWAccount* account = AuthorizationCenter::defaultCenter().account();
    return account ? account->bindingStudentName : QString();
}

QString examTitle(const KWExamModel& exam, const QString& separator)
{
    return KWUtility::getExamTypeString(exam.type) + separator + exam.date();
}

QString shareText(std::optional<double> share)
{
    // An absent, infinite or NaN share counts as 0. A share of 0.5 is first written "50.0%" and
    // then loses its ".0", while 0.873 stays "87.3%".
    const float percent = share && std::isfinite(*share) ? figures::floatValue(share) * 100 : 0;
    return format::fill("%.1f%%", percent).remove(".0");
}

QList<KWSubjectScoreModel> entries(const KWExamModel& exam)
{
    KWSubjectScoreModel total;
    total.subject = "总分";
    total.realScore = exam.realScore;
    total.classAvg = exam.classAvg;
    total.gradeAvg = exam.gradeAvg;
    total.gradeRankPersent = exam.gradeRankPersent;
    total.classRankChange = exam.classRankChange;
    total.compareClassAvg = exam.compareClassAvg;
    total.compareGradeAvg = exam.compareGradeAvg;
    return QList{total} + exam.subjectScoreModels;
}

qsizetype ownClassIndex(const QList<KWOtherClassIndexModel>& classes, const QString& currentClassName)
{
    // The class number ends the full name, after any year or grade that may hold the same digits.
    qsizetype found = -1;
    std::pair<qsizetype, qsizetype> bestEndAndLength{0, 0};
    for (qsizetype index = 0; index < classes.size(); ++index) {
        const QString& name = classes[index].className;
        // An empty name would match at the very end of the full name, so it is ruled out before
        // the search.
        const qsizetype start = name.isEmpty() ? -1 : currentClassName.lastIndexOf(name);
        // Pairs compare by end first, then by length: in "高二(12)班" both "2" and "12" end at 5, and
        // the longer "12" wins. On a full tie the earlier class stays.
        const std::pair endAndLength{start + name.size(), name.size()};
        if (start >= 0 && endAndLength > bestEndAndLength) {
            bestEndAndLength = endAndLength;
            found = index;
        }
    }
    return found;
}

} // namespace scoreSheet
