/*
 * Checks the papers, questions and written answers that the demo service simulates, over whole
 * schools instead of picked samples. Most tests hand a lambda to one walker, which builds the
 * large service afresh and calls the lambda for each question; the lambda gathers counts or marks
 * that the test judges once the walk is over. Two tests walk the schools themselves, since they
 * need the exam's name, and one of them the small service too. Where a test also asks for a
 * minimum count, it cannot pass on a walk that met too little.
 */
#include "demo/DemoService.h"
#include "demo/paper/QuestionBank.h"
#include "support/Testing.h"

#include <QRegularExpression>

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
    // The service is local to this call, so a callback must copy what it wants to keep after the
    // walk, as the tests here do with marks and counts.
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
            // The first verdict comes from the letter the pupil chose, the second from the marks
            // the paper gives.
            const bool isRight = paper.answerOf(pupil, question) == question.answer;
            // Adds one when the two verdicts differ, in either direction: a right letter without
            // full marks, or a wrong letter with them. Where both say right or both say wrong it
            // adds nothing.
            mismatches += isRight != (paper.points(pupil, question) == question.fullMarks);
        }
    });
    EXPECT_EQ(mismatches, 0);
}

TEST(Papers, HoldNoQuestionTwice)
{
    int repeats = 0;
    int papers = 0;
    const DemoService service({.large = true, .keepsRequests = false});
    for (const School& school : service.schools()) {
        for (const Exam& exam : school.exams()) {
            for (const Paper& paper : exam.papers()) {
                ++papers;
                // Begun anew for each paper, so a stem that two papers share is no repeat here.
                std::set<QString> stems;
                for (const Question& question : paper.questions()) {
                    const QString stem = wordingOf(paper, question).stem;
                    // The second member of what insert returns is false when the stem was in the
                    // set already.
                    if (!stems.insert(stem).second) {
                        ++repeats;
                        // ADD_FAILURE lets the test go on, so one run names each repeat with its
                        // exam, subject and question.
                        ADD_FAILURE() << qPrintable(exam.name + ' ' + paper.subject.name + ' ' + question.name + ": " +
                                                    stem);
                    }
                }
            }
        }
    }
    EXPECT_EQ(repeats, 0);
    EXPECT_GT(papers, 600);
}

TEST(Papers, PrintWhatTheirLinesDrawAndNothingOfHowTheyDrawIt)
{
    // A heading's marks left in the text, or a word whose spaces stayed written as "_", as in "table_tennis".
    const QRegularExpression leftOver(QString("[%1%2]|[A-Za-z]_[A-Za-z]").arg(QChar(0x00AB), QChar(0x00BB)));
    int questions = 0;
    forEachQuestion([&](const School&, const Paper& paper, const Question& question) {
        const Wording wording = wordingOf(paper, question);
        ++questions;
        // One list takes in the stem, the slip and whatever options and solution steps there are.
        // An empty slip, as essays have, passes the check.
        for (const QString& text : QStringList{wording.stem, wording.slip} + wording.options + wording.solution) {
            EXPECT_FALSE(text.contains(leftOver)) << qPrintable(paper.subject.name + ": " + text);
        }
        // A set drops duplicates: the options a, b, b, c would leave three entries against four
        // and fail. A question without options compares 0 with 0.
        const std::set<QString> options(wording.options.begin(), wording.options.end());
        EXPECT_EQ(options.size(), std::size_t(wording.options.size())) << qPrintable(wording.stem);
    });
    EXPECT_GT(questions, 10000);
}

TEST(Papers, SetNoChildOneQuestionInTwoExamsOfASubject)
{
    int subjects = 0;
    for (const bool large : {false, true}) {
        const DemoService service({.large = large, .keepsRequests = false});
        for (const School& school : service.schools()) {
            for (const Subject& subject : school.subjects()) {
                ++subjects;
                // A question as it is printed: its picture, its stem, and its options in whichever order. Whatever
                // passage it follows, a question asked again is no new one: "Which is the best title for the
                // passage?" is set once.
                std::map<QString, QString> firstSetIn;
                int exams = 0;
                for (const Exam& exam : school.exams()) {
                    const Paper* paper = exam.findPaper(subject.name);
                    // An exam need not have a paper in the subject; it is passed over and does not
                    // count towards the minimum below.
                    if (!paper)
                        continue;
                    ++exams;
                    for (const Question& question : paper->questions()) {
                        const Wording wording = wordingOf(*paper, question);
                        QStringList options = wording.options;
                        // Sorting takes the order out of the comparison: b, a, c and a, b, c both
                        // end as "a|b|c".
                        options.sort();
                        const QString printed = wording.figure + '\n' + wording.stem + '\n' + options.join('|');
                        // Where the key exists, emplace changes nothing and returns the entry that
                        // is there, so first names the exam that set the question earliest in this
                        // walk.
                        const auto [first, isNew] = firstSetIn.emplace(printed, exam.name);
                        // A question met twice within one exam is let through here, as the rule is
                        // about two exams.
                        if (!isNew && first->second != exam.name) {
                            ADD_FAILURE() << qPrintable(
                                QString("%1 %2: %3 in %4 and %5")
                                    .arg(school.plan.name, subject.name, wording.stem, first->second, exam.name));
                        }
                    }
                }
                // The large service's weekly tests are of the first three subjects.
                const bool isWeekly = large && school.plan.stage == Stage::Senior && subject.code <= 3;
                // Three subjects of the large senior school need 200 exams each; for each other
                // subject, and in the small service, four are enough.
                EXPECT_GE(exams, isWeekly ? 200 : 4) << qPrintable(school.plan.name + ' ' + subject.name);
            }
        }
    }
    // The count runs over both services, so a subject of a school that both of them have counts
    // twice.
    EXPECT_GE(subjects, 4 * 8);
}

TEST(Answers, WrittenWorkOfOneShapeEarnsTheSameMarksInEveryQuestion)
{
    // Marks by the question's full marks, its number of steps and how many of them stand.
    std::map<std::tuple<double, qsizetype, qsizetype>, std::set<double>> marksOfShape;
    forEachQuestion([&](const School& school, const Paper& paper, const Question& question) {
        const Wording wording = wordingOf(paper, question);
        // Essays have no slip and are never crossed, so the count of standing steps below is taken
        // from the other written work.
        if (question.isObjective || wording.slip.isEmpty())
            return;
        double carried = 0;
        for (const double marks : question.stepMarks)
            carried += marks;
        // An exact comparison of doubles: the marks of the steps must add up to the full marks
        // with nothing over.
        EXPECT_EQ(carried, question.fullMarks) << qPrintable(question.id);
        // A set keeps each mark once, however many pupils earned it, so an answer is built once
        // per distinct mark.
        std::set<double> earned;
        for (const Pupil& pupil : school.pupils())
            earned.insert(paper.points(pupil, question));
        for (const double points : earned) {
            qsizetype standing = 0;
            for (const auto& [text, mark] : writtenAnswer(wording, points, question.fullMarks).steps)
                standing += mark != WrittenAnswer::Cross;
            // Questions of one shape share an entry, whichever school or paper they come from; a
            // second mark for that shape makes its set grow to two.
            marksOfShape[{question.fullMarks, wording.solution.size(), standing}].insert(points);
        }
    });
    ASSERT_GT(marksOfShape.size(), 10u);
    for (const auto& [shape, marks] : marksOfShape) {
        const auto& [fullMarks, steps, standing] = shape;
        // Two entries would mean that the same number of right steps was paid differently in two
        // questions.
        EXPECT_EQ(marks.size(), 1u) << standing << " of " << steps << " steps right, of " << fullMarks << " marks";
        // Every step carries its share of the marks, in whole marks.
        EXPECT_NEAR(*marks.begin(), fullMarks * double(standing) / double(steps), 1.0);
    }
}

TEST(Answers, WorkThatLostPointsShowsWhatThePointsPayForAndIsCrossedWhereItGoesWrong)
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
        // An empty slip marks an essay: there is no wrong step to write, so a partly paid essay
        // just stops early.
        const bool isEssay = wording.slip.isEmpty();
        for (const double points : earned) {
            SCOPED_TRACE(qPrintable(QString("%1 of %2 in %3").arg(points).arg(question.fullMarks).arg(question.id)));
            const QList<WrittenAnswer::Step> steps = writtenAnswer(wording, points, question.fullMarks).steps;
            const QStringList written = textsOf(steps);
            // No points means that nothing was written, not that a wrong step is shown.
            if (points == 0) {
                EXPECT_TRUE(steps.isEmpty());
                continue;
            }
            // A failed ASSERT returns from the lambda, so it gives up this question while the walk
            // goes on to the next.
            ASSERT_FALSE(steps.isEmpty());
            // Full marks show the solution word for word, closed with a tick.
            if (points == question.fullMarks) {
                EXPECT_EQ(written, solution);
                EXPECT_EQ(steps.last().mark, WrittenAnswer::Tick);
                continue;
            }

            // From here on the points lie between nothing and full marks, so the work must differ
            // from the solution and must not reach its last step.
            EXPECT_NE(written, solution);
            EXPECT_NE(steps.last().mark, WrittenAnswer::Tick);
            EXPECT_NE(steps.last().text, solution.last());
            // What stands is the solution's beginning; what goes wrong is crossed, and nothing else is.
            QStringList standing;
            for (const auto& [text, mark] : steps) {
                if (mark == WrittenAnswer::Cross) {
                    // The crossed text must be a real mistake, not a step of the solution with a
                    // cross beside it.
                    EXPECT_FALSE(solution.contains(text)) << qPrintable(text);
                } else {
                    standing << text;
                }
            }
            // One step is crossed in work other than essays. With two steps standing, three are
            // written and the difference is 1; an essay with two standing has two written and the
            // difference is 0.
            EXPECT_EQ(written.size() - standing.size(), isEssay ? 0 : 1);
            if (!isEssay) {
                EXPECT_EQ(steps.last().mark, WrittenAnswer::Cross);
            }
            ASSERT_FALSE(standing.isEmpty());
            EXPECT_LT(standing.size(), solution.size());
            // Comparing with the first steps of the solution rules out gaps: steps one and three
            // without step two would fail.
            EXPECT_EQ(standing, solution.first(standing.size()));
            // Within a step of what the points pay for.
            EXPECT_LT(std::abs(double(standing.size()) - solution.size() * points / question.fullMarks), 1.0);
            // The conditional yields the counter itself, not a copy, so the increment lands on the
            // one for this kind of work.
            ++(isEssay ? essays : partlyRight);
        }
    });
    EXPECT_GT(partlyRight, 0);
    EXPECT_GT(essays, 0);
}
