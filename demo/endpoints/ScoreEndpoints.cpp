/*
 * Serves a child's exam scores, the signatures on exams, and the ranks that a given score would
 * reach. The score list uses the same standing object on two levels, for an exam's totals and for
 * each paper inside it, and each level adds its own fields. Signing stores pairs of child id and
 * exam id in the service's Signatures state, and the status request reads those pairs back. The
 * rank requests store nothing.
 */
#include "demo/DemoService.h"
#include "demo/Signatures.h"

namespace demo {
namespace {

// Exams and papers differ here only in the results and full marks passed in. Note that "score" is
// the full marks and "realScore" is what the child got.
QJsonObject standing(const Results& results, const Pupil& child, double fullMarks)
{
    return {{"score", fullMarks},
            {"realScore", results.of(child)},
            {"classAvg", results.inClassOf(child).average()},
            {"gradeAvg", results.inGrade().average()},
            {"classRank", results.classRank(child)},
            {"gradeRank", results.gradeRank(child)}};
}

QJsonObject subjectObject(const Paper& paper, const Pupil& child)
{
    const Results& results = paper.results();
    QJsonObject object = standing(results, child, paper.fullMarks());
    object["subject"] = paper.subject.name;
    object["paperId"] = paper.id;
    object["classMaxScore"] = results.inClassOf(child).highest();
    object["gradeMaxScore"] = results.inGrade().highest();
    object["classNum"] = results.inClassOf(child).count();
    object["gradeNum"] = results.inGrade().count();
    return object;
}

QJsonObject examObject(const Exam& exam, const Pupil& child)
{
    const Results& results = exam.results();
    QJsonObject object = standing(results, child, exam.fullMarks());
    object["examId"] = exam.id;
    object["name"] = exam.name;
    object["time"] = exam.time();
    object["type"] = exam.type;
    object["currentClassName"] = exam.school.classOf(child).name;
    // A fraction, not a percentage: 600 of 750 marks gives 0.8.
    object["scoreRate"] = results.of(child) / exam.fullMarks();
    object["classStudentNum"] = results.inClassOf(child).count();
    object["gradeStudentNum"] = results.inGrade().count();
    object["detailList"] = jsonArray(exam.papers(), [&](const Paper& paper) { return subjectObject(paper, child); });
    return object;
}

Response fullScore(Call& call)
{
    // Only parents need a phone number here, and the test comes before any exam is worked through.
    if (call.account().role == Account::Parent && call.account().phoneNumber.isEmpty())
        return failure(code::noPhone);
    return ok(jsonArray(call.school().exams(), [&](const Exam& exam) { return examObject(exam, call.child()); }));
}

bool isSigned(Call& call, const Exam& exam)
{
    // The parent has long signed all but the two latest.
    const auto& exams = call.school().exams();
    // Addresses are compared, so the exam must be the school's own element and not a copy. The
    // second element is looked at only when the exam is not the first, so a school with a single
    // exam is no problem.
    return (&exam != &exams[0] && &exam != &exams[1]) ||
           call.service.state<Signatures>().signedExams.contains({call.child().id, exam.id});
}

Response signStatuses(Call& call)
{
    QJsonObject statuses;
    // An id without an exam is left out of the reply, so asking for one known and one unknown id
    // returns a single entry. The value is 1 for signed and 0 for unsigned.
    for (const QString& examId : call["examIds"].split(',')) {
        if (const Exam* exam = call.school().findExam(examId))
            statuses[examId] = int(isSigned(call, *exam));
    }
    return ok(statuses);
}

Response sign(Call& call)
{
    // Signing an exam twice leaves one pair. The id is not looked up here; one that matches no
    // exam never shows, because signStatuses skips it.
    for (const QString& examId : call["examId"].split(','))
        call.service.state<Signatures>().signedExams.insert({call.child().id, examId});
    return ok();
}

Response ranksInClasses(Call& call)
{
    const Exam* exam = call.school().findExam(call["examId"]);
    if (!exam)
        return failure(code::noData);
    QJsonArray ranks;
    // The same score is ranked in every class of the school, not just the child's. The class name
    // sent is the position counted from 1, so index 0 becomes "1".
    for (int index = 0; index < int(call.school().classes().size()); ++index) {
        ranks.append(QJsonObject{{"className", QString::number(index + 1)},
                                 {"rank", exam->results().inClass(index).rankOf(call.number("score"))}});
    }
    return ok(ranks);
}

Response simulate(Call& call)
{
    const Exam* exam = call.school().findExam(call["examId"]);
    if (!exam)
        return failure(code::noData);
    const Results& results = exam->results();
    const double score = call.number("value");
    // The simulated score takes the place of the real one, which must not count as a better pupil.
    const int ownPlace = results.of(call.child()) > score ? 1 : 0;
    // With a real score of 90 and a simulated 80, a rank of 5 still counts the child's own 90 as
    // one of those ahead, so 4 is sent. With a real score of 70 nothing is taken off.
    return ok(QJsonArray{score, results.inClassOf(call.child()).rankOf(score) - ownPlace,
                         results.inGrade().rankOf(score) - ownPlace});
}

} // namespace

void addScoreEndpoints(DemoService& service)
{
    service.forChild("GET /mapi/v1/score/full-score", fullScore);
    // This path serves two handlers, told apart by the method in front of it.
    service.forChild("GET /v1/sign/exam", signStatuses);
    service.forChild("POST /v1/sign/exam", sign);
    service.forChild("GET /v1/score/rank", ranksInClasses);
    service.forChild("GET /v1/score/simulation", simulate);
}

} // namespace demo
