/*
 * Checks the ranking rules on a handful of scores, then the sums and the trends of whole simulated
 * schools. Totals for a child and its class are added up question by question and compared with
 * the results that the exam gives.
 */
#include "demo/school/School.h"
#include "support/Testing.h"

using namespace demo;

TEST(Scores, EqualScoresShareARank)
{
    // A rank is one more than the number of higher scores: 80 is second behind 90, and 70 is
    // fourth behind 90, 80 and 80. A score that is not listed, such as 0, is ranked too, and a
    // rank past the end gives the lowest score. The average is 381 / 5 = 76.2.
    const Scores scores({70, 90, 80, 80, 61});
    EXPECT_EQ(scores.rankOf(90), 1);
    EXPECT_EQ(scores.rankOf(80), 2);
    EXPECT_EQ(scores.rankOf(70), 4);
    EXPECT_EQ(scores.rankOf(0), 6);
    EXPECT_EQ(scores.countAtLeast(80), 3);
    EXPECT_EQ(scores.scoreAtRank(99), 61);
    EXPECT_EQ(scores.average(), 76.2);
}

TEST(School, TotalsAreTheSumsOfTheQuestions)
{
    const School school(seniorSchoolPlan(false));
    const Pupil& child = school.sampleChild();
    const Exam& exam = school.exams().front();
    ASSERT_EQ(exam.papers().size(), 9u);
    EXPECT_EQ(exam.fullMarks(), 3 * 150 + 6 * 100);

    double childTotal = 0;
    double classTotal = 0;
    for (const Paper& paper : exam.papers()) {
        // Comparing addresses shows that the school finds this very paper and not an equal one.
        EXPECT_EQ(school.findPaper(paper.id), &paper);
        for (const Question& question : paper.questions()) {
            const double points = paper.points(child, question);
            childTotal += points;
            classTotal += paper.results(question).inClassOf(child).sum();
            // A wrong answer goes with an objective question that earned nothing; for written work
            // answerOf must equal the model answer whatever the points.
            EXPECT_EQ(paper.answerOf(child, question) != question.answer, question.isObjective && points == 0);
        }
    }
    EXPECT_EQ(exam.results().of(child), childTotal);
    EXPECT_EQ(exam.results().inClassOf(child).sum(), classTotal);
}

TEST(School, TheFirstChildRisesAndTheSecondSlips)
{
    const auto placesGained = [](const School& school) {
        const Pupil& child = school.sampleChild();
        // A better place is a smaller rank, and the exam at the front is the later one. Going from
        // 80th to 45th gives 80 - 45 = 35, a rise; a slip gives a negative number.
        return school.exams().back().results().gradeRank(child) - school.exams().front().results().gradeRank(child);
    };
    EXPECT_GT(placesGained(School(seniorSchoolPlan(false))), 30);
    EXPECT_LT(placesGained(School(juniorSchoolPlan())), -10);
}
