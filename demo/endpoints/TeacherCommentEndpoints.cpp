/*
 * Writes teachers' comments on a child's exam, records thanks for them, and describes a teacher.
 * The comments are not stored: they are derived from the scores on each request, so listing and
 * thanking must arrive at the same ids for the same exam and child. Only the thanks are kept, in
 * the service's Thanks state, as pairs of user id and comment id under the teacher's id.
 */
#include "demo/DemoService.h"
#include "demo/Thanks.h"
#include "platform/Format.h"

namespace demo {
namespace {

constexpr int daysUntilComment = 3;

struct Comment {
    QString id;
    const Teacher* teacher;
    QString content;
};

QString weakestTopic(const Paper& paper, const Pupil& child)
{
    // Marks lost count, not the share of them: losing 4 of 12 outweighs losing 3 of 3. On a tie
    // the first question is taken, and the paper must have at least one because the result is
    // dereferenced.
    const auto lost = [&](const Question& question) { return question.fullMarks - paper.points(child, question); };
    return std::ranges::max_element(paper.questions(), {}, lost)->knowledgePoint->name;
}

Comment commentOn(const Paper& paper, const Pupil& child, const char* pattern)
{
    // The comment will point into this list, which must therefore outlive it. The class needs a
    // teacher for the paper's subject, since the search result is dereferenced unchecked.
    const auto& teachers = child.school->classOf(child).teachers;
    // The paper's id doubles as the comment's id. The name is cut to its last two characters,
    // which drops a one-character surname from a three-character name and leaves a two-character
    // name whole.
    return {.id = paper.id,
            .teacher = &*std::ranges::find(teachers, paper.subject.name, &Teacher::subject),
            .content = format::fill(pattern, child.name.right(2), paper.subject.name, weakestTopic(paper, child))};
}

/// Teachers comment on the big exams only: on the child's best subject and on the worst.
QList<Comment> commentsOn(const Exam* exam, const Pupil& child)
{
    // A null exam is accepted, so callers can pass on the result of a lookup directly.
    if (!exam || (exam->type != Midterm && exam->type != Final))
        return {};
    // A low rank is good, so the minimum is the best subject: 3rd in one and 40th in another makes
    // the first the best. On equal ranks the minimum is the first paper and the maximum the last.
    const auto [best, worst] = std::ranges::minmax_element(
        exam->papers(), {}, [&](const Paper& paper) { return paper.results().gradeRank(child); });
    return {
        commentOn(*best, child, "%@这次%@发挥得很好，思路清晰，书写规范。把“%@”再巩固一下，还能更上一层楼！"),
        commentOn(*worst, child,
                  "%@的%@还有不小的提升空间，失分主要在“%@”。建议整理错题，每天坚持练习，有问题随时来问。"),
    };
}

Response examComments(Call& call)
{
    const Exam* exam = call.school().findExam(call["examId"]);
    const QList<Comment> comments = commentsOn(exam, call.child());
    // Covers both an unknown exam and one too small for comments. Past this point the exam is not
    // null, which the code below relies on.
    if (comments.isEmpty())
        return failure(code::noData);
    auto& thanks = call.service.state<Thanks>().byTeacher;
    return ok(jsonArray(comments, [&](const Comment& comment) {
        // The time is the start of the third day after the exam, in milliseconds: an exam on the
        // 10th is commented on at midnight of the 13th.
        return QJsonObject{{"commentId", comment.id},
                           {"time", exam->date.addDays(daysUntilComment).startOfDay().toMSecsSinceEpoch()},
                           {"subject", comment.teacher->subject},
                           {"teacherId", comment.teacher->id},
                           {"teacherName", comment.teacher->name},
                           {"content", comment.content},
                           {"thank", int(thanks[comment.teacher->id].contains({call.account().userId, comment.id}))}};
    }));
}

Response thank(Call& call)
{
    // Searching the derived comments means that only a comment this child really has on this exam
    // can be thanked for.
    for (const Comment& comment : commentsOn(call.school().findExam(call["examId"]), call.child())) {
        if (comment.id == call["commentId"]) {
            // A repeated thank adds no second pair, so a user counts once for each comment.
            call.service.state<Thanks>().byTeacher[comment.teacher->id].insert({call.account().userId, comment.id});
            return ok();
        }
    }
    return refusal("这条评语不存在");
}

Response teacherInformation(Call& call)
{
    const Teacher* teacher = call.school().findTeacher(call["teacherId"]);
    if (!teacher)
        return failure(code::noData);
    // Seeded with the teacher's id, so the base numbers do not depend on who asks. The draws
    // happen in the order written below; reordering the fields would change the numbers.
    Dice dice(teacher->id.toULongLong());
    const auto newThanks = call.service.state<Thanks>().byTeacher.value(teacher->id).size();
    return ok({{"name", teacher->name},
               {"subject", teacher->subject},
               {"phone", teacher->phoneNumber},
               {"commentCount", 120 + dice.below(200)},
               {"thankCount", 40 + dice.below(80) + newThanks},
               {"flowerCount", 10 + dice.below(50)}});
}

} // namespace

void addTeacherCommentEndpoints(DemoService& service)
{
    service.forChild("GET /v1/exams/:examId/comments", examComments);
    service.forChild("POST /v1/exams/:examId/comments/:commentId/thank", thank);
    service.forChild("GET /v1/teachers/:teacherId", teacherInformation);
}

} // namespace demo
