/*
 * Builds the JSON for a question of a paper as the call's child sees it. The short form carries
 * the child's own result. The detailed form starts from the short one and adds the figures of
 * class and grade, then the answers, which are text for an objective question and pictures for the
 * rest. Points and results are read from the paper on each call, and nothing is kept here.
 */
#include "demo/paper/QuestionJson.h"

namespace demo {
namespace {

constexpr int pictureAnswers = 1;
constexpr int textAnswers = 2;
constexpr int topAnswerCount = 3;

/// The school has yet to upload the last paper of its latest exam.
bool isUploaded(const Paper& paper)
{
    // Papers are told apart by address, so this must get the school's own object; a copy would
    // count as uploaded.
    return &paper != &paper.exam.school.exams().front().papers().back();
}

QString answerAddress(const Call& call, const Question& question, const Pupil& pupil)
{
    return call.service.url("/pic/questions/" + question.id + '/' + pupil.id + "/answer.png");
}

QJsonArray topAnswers(const Call& call, const Question& question, const Results& results)
{
    // The score of the fourth rank, as the child may hold one of the first three and is left out.
    // With 10, 9, 8 and 7 points and the child at 9, the threshold 7 lets in 10, 8 and 7.
    const double threshold = results.inGrade().scoreAtRank(topAnswerCount + 1);
    QJsonArray addresses;
    for (const Pupil& pupil : call.school().pupils()) {
        // Ties can let more pupils pass the threshold, so the count is capped. The list follows
        // the school's order of pupils, not their scores.
        if (addresses.size() < topAnswerCount && results.of(pupil) >= threshold && &pupil != &call.child())
            addresses.append(answerAddress(call, question, pupil));
    }
    return addresses;
}

void addFigures(QJsonObject& object, const QString& group, const Scores& scores, const Question& question)
{
    // The group is the start of each key: "class" gives classNum, classScore and classManfen, the
    // last being how many got full marks.
    object[group + "Num"] = scores.count();
    object[group + "Score"] = scores.sum();
    object[group + "Manfen"] = scores.countAtLeast(question.fullMarks);
}

} // namespace

bool isWrong(const Paper& paper, const Question& question, const Pupil& pupil)
{
    return paper.points(pupil, question) < question.fullMarks;
}

QJsonObject listedQuestion(const Call& call, const Paper& paper, const Question& question)
{
    return {{"paperId", paper.id},
            {"questionId", question.id},
            {"name", question.name},
            {"score", question.fullMarks},
            {"realScore", paper.points(call.child(), question)},
            {"isWrong", isWrong(paper, question, call.child())},
            {"knowledge", question.knowledgePoint->name},
            {"picture", isUploaded(paper) ? call.service.url("/pic/questions/" + question.id + "/paper.png") : ""}};
}

QJsonObject detailedQuestion(const Call& call, const Paper& paper, const Question& question)
{
    const Results& results = paper.results(question);
    QJsonObject object = listedQuestion(call, paper, question);
    addFigures(object, "class", results.inClassOf(call.child()), question);
    addFigures(object, "grade", results.inGrade(), question);
    object["type"] = question.isObjective ? textAnswers : pictureAnswers;
    if (question.isObjective) {
        object["answer"] = question.answer;
        object["myAnswer"] = paper.answerOf(call.child(), question);
        return object;
    }
    // Present even where the child's own answer is left out.
    object["xbAnswer"] = topAnswers(call, question, results);
    // A written answer that earned nothing was left blank.
    if (results.of(call.child()) > 0)
        object["myAnswer"] = answerAddress(call, question, call.child());
    return object;
}

} // namespace demo
