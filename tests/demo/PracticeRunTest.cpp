/*
 * Compares the practice reports of two sample children with the lists of answers that belong to
 * them. Each run must add up to a hundred points on the report's scale. For corrected runs, the
 * score of each answer, the letters chosen and the count of right problems must all tell the same
 * story.
 */
#include "demo/DemoService.h"
#include "demo/practice/RunBook.h"
#include "demo/practice/RunJson.h"
#include "support/Testing.h"

using namespace demo;

namespace {

/// The report's scale: the first ten problems are worth 6 points, the others 8.
double reportPoints(int index, double score)
{
    return score * (index < 10 ? 6 : 8);
}

QString chosenLetters(const Json& answers)
{
    QString letters;
    // Answers of another type add an empty string, so just the letters of choices are joined, in
    // their order.
    for (const Json& answer : answers.items())
        letters += answer["type"].text() == "choice" ? answer["value"].text() : QString();
    return letters;
}

/// Each right letter is a list of content items.
QString rightLetters(const Json& parts)
{
    QString letters;
    for (const Json& part : parts.items())
        letters += part.at(0)["v"].text();
    return letters;
}

} // namespace

TEST(PracticeRuns, ReportsOnAHundredPointScaleAndCountTheRightProblemsTheyList)
{
    DemoService service({.large = true, .keepsRequests = false});
    int corrected = 0;
    for (const Pupil* child : {&service.sampleChild(0), &service.sampleChild(1)}) {
        for (const demo::Run& run : service.state<RunBook>().runsOf(*child)) {
            SCOPED_TRACE(qPrintable(run.id + ' ' + run.subject->name));
            double fullReport = 0;
            for (int index = 0; index < run.problems().size(); ++index)
                fullReport += reportPoints(index, 1);
            // Ten problems at 6 and five at 8 make 60 + 40 = 100, so a run must have fifteen
            // problems.
            EXPECT_EQ(fullReport, 100);
            // A run not yet corrected has its scale checked and is then left.
            if (run.progress != demo::Run::Corrected)
                continue;
            ++corrected;

            const Json analyses(runJson::analyses(run, service.url(), true));
            int rightCount = 0;
            for (const Json& analysis : analyses.items()) {
                // An absent score becomes -1, which counts as not right and cannot be taken for a
                // score of 0.
                const double score = analysis["score"].number().value_or(-1);
                rightCount += score == 1;
                // A choice is marked on the device, so its letters must say what the score says.
                const Json blocks = analysis["questionAnswerObj"]["blocks"];
                // One type whose first stem has options is a plain choice; other problems have no
                // letters to compare.
                if (blocks["types"].size() == 1 && blocks["stems"].at(0)["options"].size() > 0) {
                    const bool isChosenRight =
                        chosenLetters(analysis["answers"]) == rightLetters(blocks["answers"].at(0));
                    EXPECT_EQ(isChosenRight, score == 1);
                }
            }
            // The entry in the list of runs is built apart from the analyses, so its count is
            // checked against them.
            EXPECT_EQ(Json(runJson::entry(run, service.url()))["rightCount"].integer(), rightCount);
        }
    }
    EXPECT_GT(corrected, 300);
}
