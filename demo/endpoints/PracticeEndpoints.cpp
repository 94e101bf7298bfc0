/*
 * Runs the practice part: it finds a child's weak topics, starts runs, hands out questions and
 * analyses, and draws photos of the working. The runs live in the RunBook of the service's state.
 * Self-practice and tutoring share their handlers, which are registered once for each kind, and a
 * wrapper finds the run before such a handler is called. A run moves from its beginning through
 * submission to correction, and only then are its analyses given out.
 */
#include "demo/DemoService.h"
#include "demo/practice/RunBook.h"
#include "demo/practice/RunJson.h"
#include "platform/Format.h"

namespace demo {
namespace {

/// A topic is weak when the child earned less than this share of its marks in the subject's latest paper.
/// A subject without such a topic still has its weakest, unless the paper was faultless.
constexpr double weakShare = 0.75;

// Adds up points and full marks over the paper's questions on the topic: 3 of 4 and 2 of 6 make 5
// / 10 = 0.5. The paper needs at least one question on the topic, or this divides zero by zero.
double shareEarned(const Paper& paper, const Pupil& child, const KnowledgePoint& topic)
{
    double earned = 0;
    double marks = 0;
    for (const Question& question : paper.questions()) {
        // Topics are compared by address, so the caller must pass the subject's own object and not
        // a copy.
        if (question.knowledgePoint == &topic) {
            earned += paper.points(child, question);
            marks += question.fullMarks;
        }
    }
    return earned / marks;
}

QJsonArray weakTopics(const Pupil& child, const Subject& subject)
{
    const auto& exams = child.school->exams();
    // The exams run from newest to oldest, so the first one with a paper in this subject is the
    // latest.
    const auto latest = std::ranges::find_if(exams, [&](const Exam& exam) { return exam.findPaper(subject.name); });
    const auto shareOf = [&](const KnowledgePoint& topic) {
        return shareEarned(*latest->findPaper(subject.name), child, topic);
    };
    const KnowledgePoint& weakest = *std::ranges::min_element(subject.knowledgePoints, {}, shareOf);
    QJsonArray topics;
    for (const KnowledgePoint& topic : subject.knowledgePoints) {
        // The weakest topic has the limit 1 and the others 0.75. With shares of 0.8 and 0.9 only
        // the first is listed, at level 8. If all shares are 1, nothing is below its limit and the
        // array stays empty.
        if (const double share = shareOf(topic); share < (&topic == &weakest ? 1 : weakShare)) {
            topics.append(QJsonObject{{"id", topic.id},
                                      {"name", topic.name},
                                      {"level", qRound(10 * share)},
                                      {"chance", topic.chance},
                                      {"score", topic.score}});
        }
    }
    return topics;
}

Response weakKnowledges(Call& call)
{
    QJsonArray groups;
    for (const Subject& subject : call.school().subjects()) {
        // Subjects without a weak topic are left out, so a client gets no empty groups.
        if (const QJsonArray topics = weakTopics(call.child(), subject); !topics.isEmpty())
            groups.append(QJsonObject{{"subject", subject.name}, {"knowledges", topics}});
    }
    return ok(groups);
}

Response listRuns(Call& call, Run::Kind kind)
{
    QJsonArray entries;
    for (const Run& run : call.service.state<RunBook>().runsOf(call.child())) {
        if (run.kind == kind)
            entries.append(runJson::entry(run, call.service.url()));
    }
    return ok(entries);
}

Response begin(Call& call)
{
    const auto& subjects = call.school().subjects();
    const auto subject = std::ranges::find(subjects, call["subject"].toInt(), &Subject::code);
    // The order matters: the subject may be read for its problem bank only once it is known to
    // exist.
    if (subject == subjects.end() || problemBank(call.school().plan.stage, *subject).isEmpty())
        return refusal("这个科目暂时没有可练习的题目");
    const Run& run = call.service.state<RunBook>().beginSelfPractice(call.child(), *subject);
    QJsonObject entry = runJson::entry(run, call.service.url());
    // The reply is the run's list entry with the questions added, so a new run can be shown from
    // this one answer.
    entry["questions"] = runJson::questions(run, call.service.url());
    return ok(entry);
}

Response questions(Call& call, Run& run)
{
    return ok(runJson::questions(run, call.service.url()));
}

Response analyses(Call& call, Run& run)
{
    // Holds the solutions back until the run has been corrected.
    if (run.progress != Run::Corrected)
        return refusal("练习还没有批改完");
    return ok(runJson::analyses(run, call.service.url(), call["withObjs"] == "1"));
}

Response submit(Call&, Run& run)
{
    run.submit();
    return ok();
}

/// An endpoint about one of the child's runs.
DemoService::Handler aboutRun(Run::Kind kind, Response (*handler)(Call&, Run&))
{
    // Looks the run up by child, kind and id together, so the id of another child's run, or of the
    // other kind, is refused like an unknown one. The handlers can therefore take a valid
    // reference.
    return [=](Call& call) {
        Run* run = call.service.state<RunBook>().find(call.child(), kind, call["runId"]);
        return run ? handler(call, *run) : refusal("这次练习不存在");
    };
}

/// The lines in blue ink on a page of an exercise book.
QString notebookPage(const QStringList& lines)
{
    constexpr int lineHeight = 28;
    // One line more than the text has, which leaves room below: three lines give a height of 112,
    // with the last rule at 90.
    const int height = lineHeight * int(lines.size() + 1);
    QString svg = format::fill(R"(<svg xmlns="http://www.w3.org/2000/svg" width="330" height="%d">)"
                               R"(<rect width="330" height="%d" fill="#fbf6e9"/>)"
                               R"(<path d="M22 0V%d" stroke="#f0b9ad"/>)",
                               height, height, height);
    for (int line = 0; line < lines.size(); ++line) {
        // The rule lies 6 below the text's baseline, so the first line is written at 28 and ruled
        // at 34.
        const int rule = lineHeight * (line + 1) + 6;
        svg += format::fill(R"(<path d="M0 %dH330" stroke="#d9d2c0"/><text x="%d" y="%d" font-size="13" )"
                            R"(font-family="Noto Sans CJK SC" font-style="italic" fill="#2f4a8a">%@</text>)",
                            rule, 28 + line * 7 % 5, rule - 6, lines[line].toHtmlEscaped());
    }
    return svg + "</svg>";
}

/// A photo of the pupil's working, which breaks off when it was only half right.
Response photo(Call& call)
{
    // The address names pupil, run and problem, and each lookup depends on the one before, so the
    // first miss ends in a 404.
    const Pupil* pupil = call.service.findPupil(call["studentId"]);
    if (!pupil)
        return notFound();
    const auto& runs = call.service.state<RunBook>().runsOf(*pupil);
    const auto run = std::ranges::find(runs, call["runId"], &Run::id);
    if (run == runs.end())
        return notFound();
    const auto problem = std::ranges::find(run->problems(), call["problemId"].toInt(), &Problem::id);
    if (problem == run->problems().end())
        return notFound();

    QStringList lines;
    for (const ProblemBlock& block : problem->blocks)
        lines += block.solution.split('\n');
    // The score serves as the share of lines to show: at 0.5, four lines are cut to two. It must
    // lie between 0 and 1, since first() may not be asked for more lines than there are.
    return picture(notebookPage(lines.first(qRound(run->scoreOf(*problem) * lines.size()))));
}

} // namespace

void addPracticeEndpoints(DemoService& service)
{
    for (const auto& [kind, name] : {std::pair{Run::SelfPractice, "specifics"}, {Run::Tutoring, "mentorings"}}) {
        const QString path = QString("/v1/practices/") + name;
        // The kind is copied into the handler, which is still called after the loop's variable has
        // gone.
        service.forChild("GET " + path + "/list", [kind = kind](Call& call) { return listRuns(call, kind); });
        service.forChild("GET " + path + "/:runId/questions", aboutRun(kind, questions));
        service.forChild("GET " + path + "/:runId/analyses", aboutRun(kind, analyses));
        service.forChild("POST " + path + "/:runId/response", aboutRun(kind, submit));
    }
    service.forChild("POST /v1/practices/specifics", begin);
    service.forChild("POST /v1/practices/specifics/:runId", aboutRun(Run::SelfPractice, submit));
    service.forChild("GET /v1/practices/weak-knowledges", weakKnowledges);
    service.forAnyone("GET /practice-photos/:studentId/:runId/:problemId", photo);
}

} // namespace demo
