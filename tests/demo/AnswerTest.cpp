#include "demo/DemoService.h"
#include "demo/paper/QuestionBank.h"
#include "support/Testing.h"

#include <set>

using namespace demo;

namespace {

QStringList textsOf(const QList<WrittenAnswer::Step>& steps)
{
    QStringList texts;
    for (const WrittenAnswer::Step& step : steps)
        texts << step.text;
    return texts;
}

/// The same for every paper of every school that the large service simulates.
void forEachQuestion(const std::function<void(const School&, const Paper&, const Question&)>& check)
{
    const DemoService service({.large = true, .keepsRequests = false});
    for (const School& school : service.schools()) {
        for (const Exam& exam : school.exams()) {
            for (const Paper& paper : exam.papers()) {
                for (const Question& question : paper.questions())
                    check(school, paper, question);
            }
        }
    }
}

} // namespace

TEST(Answers, AChoiceIsTheRightLetterExactlyWhenItEarnedItsMarks)
{
    int mismatches = 0;
    forEachQuestion([&](const School& school, const Paper& paper, const Question& question) {
        if (!question.isObjective)
            return;
        for (const Pupil& pupil : school.pupils()) {
            const bool isRight = paper.answerOf(pupil, question) == question.answer;
            mismatches += isRight != (paper.points(pupil, question) == question.fullMarks);
        }
    });
    EXPECT_EQ(mismatches, 0);
}

TEST(Answers, OnlyFullMarksCarryTheSolutionAndEndInATick)
{
    int partlyRight = 0;
    int essays = 0;
    forEachQuestion([&](const School& school, const Paper& paper, const Question& question) {
        if (question.isObjective)
            return;
        std::set<double> earned;
        for (const Pupil& pupil : school.pupils())
            earned.insert(paper.points(pupil, question));

        const Wording wording = wordingOf(paper, question);
        const QStringList& solution = wording.solution;
        for (const double points : earned) {
            SCOPED_TRACE(qPrintable(QString("%1 of %2 in %3").arg(points).arg(question.fullMarks).arg(question.id)));
            const QList<WrittenAnswer::Step> steps = writtenAnswer(wording, points, question.fullMarks).steps;
            const QStringList written = textsOf(steps);
            if (points == 0) {
                EXPECT_TRUE(steps.isEmpty());
                continue;
            }
            ASSERT_FALSE(steps.isEmpty());
            if (points == question.fullMarks) {
                EXPECT_EQ(written, solution);
                EXPECT_EQ(steps.last().mark, WrittenAnswer::Tick);
                continue;
            }

            EXPECT_NE(written, solution);
            EXPECT_NE(steps.last().mark, WrittenAnswer::Tick);
            EXPECT_NE(steps.last().text, solution.last());
            // What is written right is the solution's beginning, and whatever the teacher struck is not in it.
            QStringList standing;
            for (const auto& [text, mark] : steps) {
                if (mark == WrittenAnswer::Cross || mark == WrittenAnswer::HalfTick)
                    EXPECT_FALSE(solution.contains(text)) << qPrintable(text);
                else
                    standing << text;
            }
            EXPECT_LT(standing.size(), solution.size());
            EXPECT_EQ(standing, solution.first(standing.size()));
            ++(wording.slip.isEmpty() ? essays : partlyRight);
        }
    });
    EXPECT_GT(partlyRight, 0);
    EXPECT_GT(essays, 0);
}
