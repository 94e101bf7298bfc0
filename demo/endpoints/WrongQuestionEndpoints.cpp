/*
 * Reports the questions a child got wrong, either as counts by subject and semester or in full
 * detail for one subject. Both requests start from the same capped list, built anew from the
 * school's exams, so the counts agree with the details.
 */
#include "demo/paper/QuestionJson.h"

namespace demo {
namespace {

/// The book keeps this many questions and forgets older ones.
constexpr std::size_t bookCapacity = 2000;

// Holds references into the school's exams, so it must not outlive them.
struct Mistake {
    const Paper& paper;
    const Question& question;
};

/// Of all subjects, the newest exam's first.
std::vector<Mistake> mistakesOf(const Pupil& child)
{
    std::vector<Mistake> mistakes;
    for (const Exam& exam : child.school->exams()) {
        for (const Paper& paper : exam.papers()) {
            for (const Question& question : paper.questions()) {
                // The size is tested first, so isWrong is no longer called once the book is full.
                // The limit covers all subjects together, and keeping the newest mistakes depends
                // on exams() listing the newest exam first.
                if (mistakes.size() < bookCapacity && isWrong(paper, question, child))
                    mistakes.push_back({paper, question});
            }
        }
    }
    return mistakes;
}

Response subjectSummary(Call& call)
{
    QMap<QString, QMap<QString, int>> counts;
    for (const Mistake& mistake : mistakesOf(call.child()))
        ++counts[mistake.paper.subject.name][mistake.paper.exam.semester()];
    // Going through the school's subjects, not the counts, keeps a subject without mistakes in the
    // reply, with an empty semester list. The semesters come out sorted by name, as the map keeps
    // its keys in order.
    return ok(jsonArray(call.school().subjects(), [&](const Subject& subject) {
        const QMap<QString, int>& semesters = counts[subject.name];
        const auto semesterObject = [&](const QString& name) {
            return QJsonObject{{"name", name}, {"wrongNum", semesters[name]}};
        };
        return QJsonObject{{"subject", subject.name}, {"semesterList", jsonArray(semesters.keys(), semesterObject)}};
    }));
}

Response questionsOfSubject(Call& call)
{
    QJsonArray questions;
    for (const auto& [paper, question] : mistakesOf(call.child())) {
        // Skipping first avoids building details that are not wanted. A subject without mistakes
        // gives an empty list, not a failure.
        if (paper.subject.name != call["subject"])
            continue;
        QJsonObject object = detailedQuestion(call, paper, question);
        object["semesterName"] = paper.exam.semester();
        object["examName"] = paper.exam.name;
        object["examTime"] = paper.exam.time();
        // For an exam "Midterm", a subject "Maths" and a question "3" this is "MidtermMaths3", and
        // the short name is "Midterm 3".
        object["name"] = paper.exam.name + paper.subject.name + question.name;
        object["shortName"] = paper.exam.name + ' ' + question.name;
        object["master"] = false;
        questions.append(object);
    }
    return ok(QJsonObject{{"questions", questions}});
}

} // namespace

void addWrongQuestionEndpoints(DemoService& service)
{
    service.forChild("GET /mapi/v1/wrong-info", subjectSummary);
    service.forChild("GET /v1/wrong-items", questionsOfSubject);
}

} // namespace demo
