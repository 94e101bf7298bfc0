/*
 * Reads the practice problems of a subject from a JSON resource when they are first asked for, and
 * hands out the same list from then on. Each entry is tied to a knowledge point of the subject by
 * name and gets its id from that point and its place in the file.
 */
#include "demo/practice/ProblemBank.h"

#include "platform/Format.h"
#include "platform/Json.h"
#include "platform/Paths.h"

#include <map>

namespace demo {
namespace {

ProblemBlock readBlock(const Json& entry)
{
    return {.type = entry["type"].text(),
            .stem = entry["stem"].text(),
            .options = entry["options"].texts(),
            .answer = entry["answer"].text(),
            .slip = entry["slip"].text(),
            .explanation = entry["explanation"].text(),
            .solution = entry["solution"].text()};
}

Problem readProblem(const Json& entry, const Subject& subject, int number)
{
    const auto topic = std::ranges::find(subject.knowledgePoints, entry["topic"].text(), &KnowledgePoint::name);
    // Ends the program, since the topic is used right below and a problem cannot do without one.
    if (topic == subject.knowledgePoints.end())
        qFatal("A problem's topic is not taught: %s", qUtf8Printable(entry["topic"].text()));

    // The seventh problem of a file, on topic 12, gets 1207. The number counts through the whole
    // file, so ids stay distinct up to 100 problems. Moving an entry changes its id, and with it
    // the luck that a run draws for it.
    Problem problem{.id = topic->id * 100 + number,
                    .topic = &*topic,
                    .difficulty = int(entry["difficulty"].integer().value_or(1)),
                    .type = entry["type"].text(),
                    .description = entry["description"].text(),
                    .comment = entry["comment"].text()};
    // A problem that asks one thing is its own block.
    for (const Json& block : entry.contains("blocks") ? entry["blocks"].items() : QList{entry})
        problem.blocks.append(readBlock(block));
    return problem;
}

} // namespace

const QList<Problem>& problemBank(Stage stage, const Subject& subject)
{
    // Keyed by the subject's address alone, so a subject object has to belong to one stage. Adding
    // a bank leaves the references to the others valid.
    static std::map<const Subject*, QList<Problem>> banks;
    const auto [bank, isNew] = banks.try_emplace(&subject);
    // An empty bank is kept too, so a subject is loaded just once.
    if (isNew) {
        const QString path = format::fill(":/demo/practice/problems/%@-%d.json",
                                          stage == Stage::Junior ? "junior" : "senior", subject.code);
        for (const Json& entry : Json::parse(paths::read(path)).items())
            bank->second.append(readProblem(entry, subject, int(bank->second.size()) + 1));
    }
    return bank->second;
}

} // namespace demo
