/*
 * Turns a run into JSON: an entry for a list, its questions as they are set, and its analyses with
 * scores and answers. Texts are cut into pieces of words and pictures on the way, with picture
 * addresses under the given site. Questions and analyses share a summary and a content object,
 * which holds the solutions only when asked to. Whatever depends on the pupil's success comes from
 * the run, so the pieces agree with each other.
 */
#include "demo/practice/RunJson.h"

#include "demo/Replies.h"
#include "demo/school/School.h"
#include "platform/Format.h"

#include <QRegularExpression>
#include <QSet>

namespace demo::runJson {
namespace {

constexpr int daysUntilDeadline = 5;

QJsonArray itemsOf(const QString& text, const QString& site)
{
    // A tag is tried first, and otherwise words are taken up to the next tag or the end, across
    // line breaks. "See [image tri 120 80] now" gives words, a picture 120 wide and 80 high, and
    // words again. A bracket that does not fit the form stays in the words, and an empty text
    // gives no pieces.
    static const QRegularExpression piece(R"(\[(image|table) (\S+) (\d+) (\d+)\]|.+?(?=\[image |\[table |$))",
                                          QRegularExpression::DotMatchesEverythingOption);
    QJsonArray items;
    for (const QRegularExpressionMatch& match : piece.globalMatch(text)) {
        // Only a tag fills the first group. A table is shown as a picture as well, and differs
        // just in its "t".
        items.append(!match.hasCaptured(1)
                         ? QJsonObject{{"t", "text"}, {"v", match.captured()}}
                         : QJsonObject{{"t", match.captured(1)},
                                       {"v", site + "/pictures/practice/" + match.captured(2) + ".png"},
                                       {"w", match.captured(3).toInt()},
                                       {"h", match.captured(4).toInt()}});
    }
    return items;
}

QJsonObject askedIn(const ProblemBlock& block, const QString& site)
{
    QJsonObject options;
    // The number of options already in gives the next letter: A for the first, B for the second.
    for (const QString& option : block.options)
        options.insert(QChar('A' + int(options.size())), itemsOf(option, site));
    return {{"stem", itemsOf(block.stem, site)}, {"options", options}};
}

/// The letters of a choice one by one, or else the answer as a whole.
QStringList partsOf(const QString& answer, const ProblemBlock& block)
{
    // Splitting at the empty string gives single letters and an empty part at either end, which is
    // skipped: "AC" becomes "A" and "C".
    return block.options.isEmpty() ? QStringList{answer} : answer.split(QString(), Qt::SkipEmptyParts);
}

QJsonObject blocksOf(const Problem& problem, const QString& site, bool isSolved)
{
    // Every list has one element for each block, in the same order, so the same index in types,
    // stems and answers means the same block.
    const auto each = [&](auto toJson) { return jsonArray(problem.blocks, toJson); };
    const auto items = [&](const QString& text) { return itemsOf(text, site); };
    QJsonObject blocks{{"types", each([](const ProblemBlock& block) { return block.type; })},
                       {"stems", each([&](const ProblemBlock& block) { return askedIn(block, site); })}};
    // Left out of an unsolved problem altogether, so that a pupil still at work is not sent the
    // answers.
    if (isSolved) {
        blocks["answers"] = each([&](const auto& block) { return jsonArray(partsOf(block.answer, block), items); });
        blocks["solutions"] = each([&](const auto& block) { return items(block.solution); });
        blocks["explanations"] = each([&](const auto& block) { return items(block.explanation); });
    }
    return blocks;
}

QJsonObject contentOf(const Run& run, const Problem& problem, const QString& site, bool isSolved)
{
    const SchoolPlan& school = run.pupil->school->plan;
    const QString period = school.stage == Stage::Junior ? "初中" : "高中";
    QJsonObject content{{"id", problem.id},
                        {"type", problem.type},
                        {"subject", run.subject->name},
                        {"period", period},
                        {"difficulty", problem.difficulty},
                        {"description", itemsOf(problem.description, site)},
                        {"blocks", blocksOf(problem, site, isSolved)}};
    if (!isSolved)
        return content;

    const KnowledgePoint& topic = *problem.topic;
    // The paper a problem is said to come from is made up from its id and so stays the same. For a
    // school with entry year 2022, problem 1207 gives 2022 - 1 = 2021, an odd id and so "期末", and
    // paper id 120.
    const int year = school.entryYear - problem.id % 3;
    const QString paper = format::fill("%d年%@%@%@%@试卷", year, school.name, period, run.subject->name,
                                       problem.id % 2 == 0 ? "期中" : "期末");
    content["comment"] = itemsOf(problem.comment, site);
    content["knowledges"] = QJsonArray{
        QJsonObject{{"id", topic.id}, {"name", topic.name}, {"score", topic.score}, {"chance", topic.chance}}};
    content["refer_exampapers"] = QJsonArray{
        QJsonObject{{"id", problem.id / 10}, {"region", school.regionCode}, {"year", year}, {"name", paper}}};
    return content;
}

// What the pupil put down, rebuilt from the score: the right answer or the slip for each block, in
// one flat list. A choice of two letters adds two entries.
QJsonArray answersTo(const Run& run, const Problem& problem, const QString& site)
{
    const double score = run.scoreOf(problem);
    QJsonArray answers;
    for (const ProblemBlock& block : problem.blocks) {
        // Who is half right goes wrong at the end.
        const bool isRight = score == 1 || (score > 0 && &block != &problem.blocks.last());
        // A half right problem has the slip in its last block; if it has just one block, that is
        // the slip alone.
        for (const QString& part : partsOf(isRight ? block.answer : block.slip, block))
            answers.append(QJsonObject{{"type", block.options.isEmpty() ? "text" : "choice"}, {"value", part}});
    }
    // Only a written problem that earned something has a photo of the working.
    if (problem.type == "解答题" && score > 0) {
        const QString photo = format::fill("/practice-photos/%@/%@/%d", run.pupil->id, run.id, problem.id);
        answers.append(QJsonObject{{"type", "image"}, {"value", site + photo}});
    }
    return answers;
}

// Both levels belong to the problem's topic, so problems on the same topic repeat them. They are
// equal until the run is corrected.
QJsonObject summaryOf(const Run& run, const Problem& problem)
{
    return {{"questionId", problem.id},
            {"knowledgeId", problem.topic->id},
            {"knowledgeName", problem.topic->name},
            {"type", problem.type},
            {"difficulty", problem.difficulty},
            {"levelBefore", run.levelBefore(*problem.topic)},
            {"levelAfter", run.levelAfter(*problem.topic)}};
}

void addAssignment(QJsonObject& entry, const Run& run, const QString& site)
{
    const auto& teachers = run.pupil->school->classOf(*run.pupil).teachers;
    // Matched by the subject's name. The class must have a teacher for it, since the result is
    // used at once.
    const Teacher& teacher = *std::ranges::find(teachers, run.subject->name, &Teacher::subject);
    entry["teacherId"] = teacher.id;
    entry["teacherName"] = teacher.name;
    entry["teacherAvatar"] = run.subject->name == "数学" ? site + "/pictures/practice/teacher.png" : "";
    // In milliseconds, at the same time of day: a run from the 1st at 16:00 is due on the 6th at
    // 16:00.
    entry["deadline"] = run.time.addDays(daysUntilDeadline).toMSecsSinceEpoch();
}

} // namespace

QJsonObject entry(const Run& run, const QString& site)
{
    // A set, as several problems may share a topic that should count once.
    QSet<const KnowledgePoint*> topics;
    int rightCount = 0;
    for (const Problem& problem : run.problems()) {
        topics.insert(problem.topic);
        // Adds 1 for a fully right problem of a corrected run. Half right ones do not count, and
        // before correction the total stays 0.
        rightCount += run.progress == Run::Corrected && run.scoreOf(problem) == 1;
    }
    // The two statuses read 0 and 0 for an open run, 1 and 0 once submitted, 1 and 1 once
    // corrected.
    QJsonObject entry{{"practiceId", run.id},
                      {"time", run.time.toMSecsSinceEpoch()},
                      {"subject", run.subject->code},
                      {"content", format::fill("针对%d个%@知识点的提分练习", topics.size(), run.subject->name)},
                      {"submitStatus", int(run.progress != Run::Open)},
                      {"correctStatus", int(run.progress == Run::Corrected)},
                      {"totalCount", run.problems().size()},
                      {"rightCount", rightCount}};
    // A tutoring run names its teacher and deadline, while a self practice tells how many topics
    // it covers.
    if (run.kind == Run::Tutoring)
        addAssignment(entry, run, site);
    else
        entry["weakKnowledgeNumber"] = topics.size();
    return entry;
}

QJsonArray questions(const Run& run, const QString& site)
{
    return jsonArray(run.problems(), [&](const Problem& problem) {
        QJsonObject question = summaryOf(run, problem);
        // Content without solutions, whatever the progress of the run.
        question["questionObj"] = contentOf(run, problem, site, false);
        return question;
    });
}

// Does not look at the run's progress: scores and answers are given for an open run too, so it is
// for the caller to ask at the right time. Without the objects, each analysis holds just the
// summary, the score and the pupil's answers.
QJsonArray analyses(const Run& run, const QString& site, bool withObjs)
{
    return jsonArray(run.problems(), [&](const Problem& problem) {
        QJsonObject analysis = summaryOf(run, problem);
        analysis["score"] = run.scoreOf(problem);
        analysis["answers"] = answersTo(run, problem, site);
        if (withObjs)
            analysis["questionAnswerObj"] = contentOf(run, problem, site, true);
        return analysis;
    });
}

} // namespace demo::runJson
