/*
 * Reads the stored exams and subjects back and adds what depends on a neighbouring exam. The
 * newest exam has the lowest row id, so ascending ids run back in time and the exam before one is
 * found at the next id. The rank changes are worked out at each read from the two stored rows.
 * Medals are counted from the stored rows, subject to what the school lets the application show.
 */
#include "platform/Format.h"
#include "score/model/KWSchoolConfigModel.h"
#include "score/model/KWScoreRankService.h"
#include "score/model/ScoreFigures.h"

namespace KWScoreRankService {
namespace {

// Medals are numbered from 1, as in the tables of ScoreFigures.cpp. A further grade there needs a
// higher count here.
constexpr int scoreMedalCount = 4;
constexpr int progressMedalCount = 3;

QList<KWSubjectScoreModel> subjectsOf(const KWExamModel& exam)
{
    return KWSubjectScoreModel::excuteQueryWithCriteria("where examId = ? order by Id", {exam.examId});
}

// Relies on ids without gaps: the exam before the one with id 3 has id 4. The oldest exam has
// none.
std::optional<KWExamModel> examBefore(const KWExamModel& exam)
{
    return KWExamModel::objectWithId(exam.Id + 1);
}

// Subjects are matched by name. The two results are reset first, so a subject that the previous
// exam lacked reads "--" with no rank change.
void compareWithPrevious(KWSubjectScoreModel& subject, const QList<KWSubjectScoreModel>& previousSubjects)
{
    subject.comparePreviousScore = "--";
    subject.classRankChange = 0;
    for (const KWSubjectScoreModel& previous : previousSubjects) {
        if (previous.subject != subject.subject)
            continue;
        // A score of 85.5 after 80 is a gain of 5.5. A missing score counts as 0 in floatValue.
        const float gain = figures::floatValue(subject.realScore) - figures::floatValue(previous.realScore);
        // Shorter texts are filled up with trailing spaces to five characters.
        subject.comparePreviousScore = format::fixed(gain, 1).leftJustified(5);
        subject.classRankChange = figures::placesGained(subject.classRank, previous.classRank);
    }
}

template<class Record>
QStringList countMedals(Sql criteria, int medalCount)
{
    QStringList counts;
    // Position 0 holds the count for medal 1. `criteria` needs one placeholder, which takes the
    // medal's number.
    for (int medal = 1; medal <= medalCount; ++medal)
        counts.append(QString::number(Record::count(criteria, {medal})));
    return counts;
}

} // namespace

ExamList fetchTotalScoreInfos()
{
    // Descending ids give the oldest exam first.
    return KWExamModel::listAllObjectsDescOrderby("Id");
}

std::optional<KWExamModel> fetchNewestExam()
{
    return KWExamModel::firstWithCriteria("order by Id");
}

ExamList fetchAllExamInfo()
{
    ExamList exams = KWExamModel::listAllObjects();
    for (KWExamModel& exam : exams)
        exam.subjectScoreModels = subjectsOf(exam);
    return exams;
}

std::optional<KWExamModel> fetchExamInfoWithExamId(const QString& examId)
{
    auto exam = KWExamModel::firstWithCriteria("where examId = ?", {examId});
    if (!exam)
        return std::nullopt;
    // For the oldest exam the default record stands in; it has no ranks, so both changes come out
    // as 0. A class rank of 15 after 20 gives 5.
    const KWExamModel previous = examBefore(*exam).value_or(KWExamModel());
    exam->subjectScoreModels = subjectsOf(*exam);
    exam->classRankChange = figures::placesGained(exam->classRank, previous.classRank);
    exam->gradeRankChange = figures::placesGained(exam->gradeRank, previous.gradeRank);
    return exam;
}

std::optional<KWExamModel> fetchExamAnalyticInfoWithExamId(const QString& examId)
{
    auto exam = fetchExamInfoWithExamId(examId);
    if (!exam)
        return std::nullopt;
    // The previous exam is read again because fetchExamInfoWithExamId returns only its effect on
    // the ranks. Without one, the empty list leaves each subject at "--".
    const auto previous = examBefore(*exam);
    const auto previousSubjects = previous ? subjectsOf(*previous) : QList<KWSubjectScoreModel>();
    for (KWSubjectScoreModel& subject : exam->subjectScoreModels)
        compareWithPrevious(subject, previousSubjects);
    return exam;
}

QList<KWOtherClassIndexModel> fetchRankOtherClassWithExamId(const QString& examId)
{
    return KWOtherClassIndexModel::excuteQueryWithCriteria("where examId = ? order by Id", {examId});
}

QMap<QString, QStringList> fetchAllMedal()
{
    // Score medals come of the grade rank and progress medals of the class rank: none is won where it is hidden.
    const KWSchoolConfigModel school = KWSchoolConfigModel::current();
    // A hidden kind keeps its length, with "0" for each medal, so a reader may still index four
    // score medals and three progress medals.
    const auto counted = [](bool shown, const QStringList& counts) {
        return shown ? counts : QStringList(counts.size(), "0");
    };
    const bool byGrade = school.isShowGradeRank;
    const bool byClass = school.isShowClassRank;
    return {
        {"scoreMedal", counted(byGrade, countMedals<KWExamModel>("where scoreMedal = ?", scoreMedalCount))},
        {"scoreProgressMedal",
         counted(byClass, countMedals<KWExamModel>("where progressMedal = ?", progressMedalCount))},
        {"subjectScoreMedal",
         counted(byGrade, countMedals<KWSubjectScoreModel>("where scoreMedal = ?", scoreMedalCount))},
        {"subjectProgressMedal",
         counted(byClass, countMedals<KWSubjectScoreModel>("where progressMedal = ?", progressMedalCount))},
    };
}

} // namespace KWScoreRankService
