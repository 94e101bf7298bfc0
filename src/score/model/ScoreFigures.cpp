/*
 * Works out the figures that are derived from raw scores, ranks and group sizes. examWithFigures
 * fills in the exam first, then its subjects with the previous exam's class ranks, and last names
 * the subjects that stand out, which needs the shares of both. Missing numbers count as 0 in
 * floatValue and integerValue, so the functions here decide for themselves when a result is to be
 * empty or 0.
 */
#include "score/model/ScoreFigures.h"

#include "platform/Format.h"

#include <limits>

namespace figures {
namespace {

/// How far a subject's share must lie from the exam's to stand out.
constexpr double outstandingGap = 0.05;

// Turns the infinity or NaN of a division by 0 into an empty value.
std::optional<float> finite(float value)
{
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::optional<float> difference(Number score, Number average)
{
    return finite(floatValue(score) - floatValue(average));
}

// Rank 6 of 60 gives 0.1. A missing size divides by 0 and gives nothing; a missing rank gives 0,
// which earns no medal.
std::optional<float> rankFraction(Number rank, Number size)
{
    return finite(floatValue(rank) / floatValue(size));
}

/// Negative for a rank beyond the group's size.
Number unclampedShare(Number rank, Number size)
{
    // A group of one has no others to be ahead of and would divide by 0. A missing rank counts as
    // 0 and is turned away here too.
    if (floatValue(size) < 2 || floatValue(rank) < 1)
        return std::nullopt;
    // Rank 3 of 41 is (41 - 3) / 40 = 0.95; the first gets 1 and the last 0.
    return double(floatValue(size) - floatValue(rank)) / (double(floatValue(size)) - 1.0);
}

// Rank 45 of 41 would give -0.1 and is raised to 0. A share that cannot be worked out stays empty.
Number defeatShare(Number rank, Number size)
{
    const Number share = unclampedShare(rank, size);
    return share ? Number(std::max(*share, 0.0)) : std::nullopt;
}

/// What a subject of the previous exam lends to the same subject now: its name and its class rank.
struct PreviousSubject {
    QString name;
    Number classRank;
};

QList<PreviousSubject> previousSubjectsOf(const KWExamModel& previousExam)
{
    QList<PreviousSubject> subjects;
    subjects.reserve(previousExam.subjectScoreModels.size());
    for (const KWSubjectScoreModel& previous : previousExam.subjectScoreModels)
        subjects.append({previous.subject, previous.classRank});
    return subjects;
}

/// An exam object and its subject objects as records, as leniently as `fromJson` reads them.
KWExamModel examOf(const Json& object)
{
    KWExamModel exam = KWExamModel::fromJson(object);
    for (const Json& subject : object["detailList"].items()) {
        // Entries of the list that are no objects are passed over.
        if (subject.isObject())
            exam.subjectScoreModels.append(KWSubjectScoreModel::fromJson(subject));
    }
    return exam;
}

KWSubjectScoreModel subjectWithFigures(KWSubjectScoreModel subject, const KWExamModel& exam,
                                       const QList<PreviousSubject>& previousSubjects)
{
    subject.examId = exam.examId;
    subject.time = exam.time;
    subject.compareGradeAvg = difference(subject.realScore, subject.gradeAvg);
    subject.compareClassAvg = difference(subject.realScore, subject.classAvg);
    subject.classRankPersent = rankFraction(subject.classRank, subject.classNum);
    subject.gradeRankPersent = rankFraction(subject.gradeRank, subject.gradeNum);
    subject.classDefeatPercent = defeatShare(subject.classRank, subject.classNum);
    subject.gradeDefeatPercent = defeatShare(subject.gradeRank, subject.gradeNum);
    // Uses the fraction set a few lines above, so it has to follow it.
    subject.scoreMedal = calculateScoreMedalWithGradeRankPersent(subject.gradeRankPersent);
    for (const PreviousSubject& previous : previousSubjects) {
        // A subject without a name is not matched. Without a match, the medal stays as the record
        // brought it.
        if (!subject.subject.isNull() && previous.name == subject.subject)
            subject.progressMedal = calculateProgressMedalWithClassRank(subject.classRank, previous.classRank);
    }
    return subject;
}

void pickOutstandingSubjects(KWExamModel& exam, Road road)
{
    const float examShare = floatValue(exam.gradeDefeatPercent);
    // This is the smallest positive normal float, not a negative number. It suffices because the
    // exam's share is at least 0, so a share that leads it by the gap is well above this start.
    float best = std::numeric_limits<float>::min();
    float worst = std::numeric_limits<float>::max();
    for (const KWSubjectScoreModel& subject : std::as_const(exam.subjectScoreModels)) {
        // A missing share would count as 0 and could pass for the weakest subject.
        if (!subject.gradeDefeatPercent)
            continue;
        // On the Immediate road a rank beyond the group's size counts with its negative share, so
        // such subjects can still be ordered among themselves.
        const float share = floatValue(road == Road::Immediate ? unclampedShare(subject.gradeRank, subject.gradeNum)
                                                               : subject.gradeDefeatPercent);
        // With an exam share of 0.60, a subject at 0.70 is an advantage and one at 0.50 a
        // disadvantage, while 0.62 is neither. Of equal shares the first subject stays.
        if (double(share - examShare) >= outstandingGap && share > best) {
            exam.advantageSubject = subject.subject;
            best = share;
        } else if (double(examShare - share) >= outstandingGap && share < worst) {
            exam.disAdvantageSubject = subject.subject;
            worst = share;
        }
    }
}

void nameOutstandingSubjects(KWExamModel& exam, Road road)
{
    const qsizetype subjectCount = exam.subjectScoreModels.size();
    // Without the exam's share there is nothing to compare with, and on the Immediate road a
    // single subject is not set against its own exam.
    if (!exam.gradeDefeatPercent || (road == Road::Immediate && subjectCount == 1))
        exam.advantageSubject = exam.disAdvantageSubject = QString();
    else
        pickOutstandingSubjects(exam, road);

    // On the Stored road an exam without subjects does not get the noSubject text.
    if (road == Road::Stored && subjectCount == 0)
        return;
    for (QString* name : {&exam.advantageSubject, &exam.disAdvantageSubject}) {
        if (name->isEmpty())
            *name = KWExamModel::noSubject;
    }
}

} // namespace

float floatValue(Number number)
{
    constexpr double limit = std::numeric_limits<float>::max();
    // Clamping first matters because converting a double beyond float's range is undefined.
    return float(std::clamp(number.value_or(0), -limit, limit));
}

int integerValue(Number number)
{
    return format::truncated(number.value_or(0));
}

// Positive when the rank improved: 8 after 12 gives 4, and 12 after 8 gives -4. If either rank is
// missing or below 1, the result is 0.
int placesGained(Number rank, Number previousRank)
{
    const int now = integerValue(rank);
    const int before = integerValue(previousRank);
    return now >= 1 && before >= 1 ? before - now : 0;
}

int calculateScoreMedalWithGradeRankPersent(std::optional<float> gradeRankPersent)
{
    // Limits ascend, so the first one that holds is the best medal: 0.1 misses 0.05 and takes
    // medal 2. Above 0.5, or at 0 for a missing rank, there is none.
    static constexpr std::pair<double, int> medals[]{{0.05, 1}, {0.15, 2}, {0.30, 3}, {0.5, 4}};
    const double fraction = gradeRankPersent.value_or(0);
    for (const auto& [atMost, medal] : medals) {
        if (fraction > 0 && fraction <= atMost)
            return medal;
    }
    return 0;
}

int calculateProgressMedalWithClassRank(Number classRank, Number previousClassRank)
{
    // Limits descend for the same reason: a gain of 12 places misses 15 and takes medal 2.
    static constexpr std::pair<int, int> medals[]{{15, 1}, {10, 2}, {5, 3}};
    for (const auto& [atLeast, medal] : medals) {
        if (placesGained(classRank, previousClassRank) >= atLeast)
            return medal;
    }
    return 0;
}

Number calculatePreviousClassRank(const Json& previous)
{
    return previous["classRank"].number();
}

KWExamModel examWithFigures(const Json& object, const Json& previousObject, Road road)
{
    return examWithFigures(examOf(object), examOf(previousObject), road);
}

KWExamModel examWithFigures(KWExamModel exam, const KWExamModel& previous, Road road)
{
    exam.compareClassAvg = difference(exam.realScore, exam.classAvg);
    exam.compareGradeAvg = difference(exam.realScore, exam.gradeAvg);
    exam.gradeRankPersent = rankFraction(exam.gradeRank, exam.gradeStudentNum);
    exam.gradeDefeatPercent = defeatShare(exam.gradeRank, exam.gradeStudentNum);
    exam.classDefeatPercent = defeatShare(exam.classRank, exam.classStudentNum);
    exam.scoreMedal = calculateScoreMedalWithGradeRankPersent(exam.gradeRankPersent);
    exam.progressMedal = calculateProgressMedalWithClassRank(exam.classRank, previous.classRank);

    const QList<PreviousSubject> previousSubjects = previousSubjectsOf(previous);
    // The exam's own list is being rewritten here, so subjectWithFigures must not read it; it
    // takes just the id and the time from the exam.
    for (KWSubjectScoreModel& subject : exam.subjectScoreModels)
        subject = subjectWithFigures(std::move(subject), exam, previousSubjects);
    // Comes last, because it compares the subjects' finished shares with the exam's.
    nameOutstandingSubjects(exam, road);
    return exam;
}

} // namespace figures
