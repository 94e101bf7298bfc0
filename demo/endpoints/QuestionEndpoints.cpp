/*
 * Serves the analysis of exams: the list of exams with the child's scores, the questions of one
 * paper, a single question in detail, and the scanned pictures. The JSON endpoints look only in
 * the current child's school. The pictures are requested without a session, so that handler
 * searches all schools and tells from the question's id which paper it belongs to.
 */
#include "demo/paper/QuestionJson.h"
#include "demo/paper/Scan.h"

namespace demo {
namespace {

Response analysedExams(Call& call)
{
    const auto subjectObject = [&](const Paper& paper) {
        return QJsonObject{{"subject", paper.subject.name},
                           {"paperId", paper.id},
                           {"realScore", paper.results().of(call.child())},
                           {"visible", 1}};
    };
    QJsonArray oldestFirst;
    for (const Exam& exam : call.school().exams()) {
        // The school lists its newest exam first, and prepending each one turns that order round.
        oldestFirst.prepend(QJsonObject{{"examId", exam.id},
                                        {"time", exam.time()},
                                        {"type", exam.type},
                                        {"subjects", jsonArray(exam.papers(), subjectObject)}});
    }
    return ok(oldestFirst);
}

Response questionsOfPaper(Call& call)
{
    const Exam* exam = call.school().findExam(call["examId"]);
    // An unknown exam and a subject that the exam lacks both leave the paper null, and so get the
    // same reply.
    const Paper* paper = exam ? exam->findPaper(call["subject"]) : nullptr;
    if (!paper)
        return failure(code::noData);
    return ok(jsonArray(paper->questions(), [&](const Question& each) { return listedQuestion(call, *paper, each); }));
}

Response questionDetail(Call& call)
{
    const Paper* paper = call.school().findPaper(call["paperId"]);
    const Question* question = paper ? paper->findQuestion(call["questionId"]) : nullptr;
    return question ? ok(detailedQuestion(call, *paper, *question)) : failure(code::noData);
}

/// The question's own picture or, with a "studentId", that pupil's answer.
Response scannedPicture(Call& call)
{
    const QString questionId = call["questionId"];
    for (const School& school : call.service.schools()) {
        // A question's id is its paper's id with two more characters: "abc07" belongs to the paper
        // "abc".
        const Paper* paper = school.findPaper(questionId.left(questionId.size() - 2));
        const Question* question = paper ? paper->findQuestion(questionId) : nullptr;
        if (question && call["studentId"].isEmpty())
            return scan::ofQuestion(*paper, *question);
        // The pupil must attend the school that set the paper, otherwise there is no answer to
        // show and the search ends in a 404.
        if (const Pupil* pupil = call.service.findPupil(call["studentId"]);
            question && pupil && pupil->school == &school)
            return scan::ofAnswer(*paper, *question, *pupil);
    }
    return notFound();
}

} // namespace

void addQuestionEndpoints(DemoService& service)
{
    service.forChild("GET /v1/analysis/list", analysedExams);
    service.forChild("GET /mapi/v1/analysis/items", questionsOfPaper);
    service.forChild("GET /v1/analysis/question", questionDetail);
    service.forAnyone("GET /pic/questions/:questionId/paper.png", scannedPicture);
    // Both addresses share the handler, which tells them apart by whether "studentId" is empty.
    service.forAnyone("GET /pic/questions/:questionId/:studentId/answer.png", scannedPicture);
}

} // namespace demo
