/*
 * Sets a paper's questions and works out what each pupil scores and answers in them. `questions`
 * fills its list once, and the other methods build on that list. `points` combines a question's
 * difficulty, the pupil's skill and a repeatable throw, and both the chosen letters and the cached
 * results follow from it, so they can't disagree.
 */
#include "demo/school/Paper.h"

#include "demo/paper/QuestionBank.h"
#include "demo/school/School.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace demo {
namespace {

constexpr int optionCount = 4;

QString letter(int option)
{
    return QChar('A' + option % optionCount);
}

} // namespace

// The dice are seeded from `id`, which must therefore be declared before them and hold only
// digits: exam "31900" and subject 2 give "319002".
Paper::Paper(const Exam& exam, const Subject& subject)
    : exam(exam)
    , subject(subject)
    , id(exam.id + QString::number(subject.code))
    , dice(id.toULongLong())
{
}

double Paper::fullMarks() const
{
    double marks = 0;
    for (const Section& section : subject.sections)
        marks += section.count * section.marksEach;
    return marks;
}

const std::vector<Question>& Paper::questions() const
{
    if (!m_questions.empty())
        return m_questions;

    // Throws from a copy, because `dice` must keep its state: `points` and `answerOf` derive their
    // throws from it, before and after the questions are set.
    Dice setter = dice;
    const int topicCount = int(subject.knowledgePoints.size());
    int questionCount = 0;
    for (const Section& section : subject.sections)
        questionCount += section.count;

    for (const Section& section : subject.sections) {
        for (int place = 0; place < section.count; ++place) {
            const int index = int(m_questions.size());
            // A section grows harder towards its end, and a paper goes through the topics in order.
            const double slope = section.count > 1 ? double(place) / (section.count - 1) : 0.55;
            // Topics are spread evenly by integer division: with 22 questions and 6 topics, index
            // 4 gives 24 / 22 = 1 and index 21 gives 5, the last. The difficulty stays between
            // 0.06 and 0.68, so `points` never divides by zero.
            m_questions.push_back({
                .index = index,
                .id = id + QString::number(index + 1).rightJustified(2, '0'),
                .name = "第" + QString::number(index + 1) + "题",
                .type = section.type,
                .isObjective = section.isObjective,
                .fullMarks = double(section.marksEach),
                .knowledgePoint = &subject.knowledgePoints[index * topicCount / questionCount],
                .difficulty = 0.06 + 0.46 * slope * slope + 0.16 * setter.unit(),
                .answer = section.isObjective ? letter(setter.below(optionCount)) : QString(),
            });
        }
    }
    // Waits until the list is complete, so that a call of `questions` from within the wording
    // would return at once and references into the list stay valid.
    for (Question& question : m_questions) {
        if (!question.isObjective)
            question.stepMarks = demo::stepMarks(wordingOf(*this, question), question.fullMarks);
    }
    return m_questions;
}

const Question* Paper::findQuestion(const QString& questionId) const
{
    const auto found = std::ranges::find(questions(), questionId, &Question::id);
    return found == questions().end() ? nullptr : &*found;
}

double Paper::points(const Pupil& pupil, const Question& question) const
{
    const double skill = exam.school.skill(pupil, subject, *question.knowledgePoint, exam.progress);
    // Skill shifts the odds of losing marks. At skill 0 the expected share is 1 - difficulty; at
    // difficulty 0.5 and skill 1 the odds fall to about 0.5 and the share rises to about 0.67.
    const double oddsAgainst = question.difficulty / (1 - question.difficulty) * std::exp(-0.7 * skill);
    const double expectedShare = 1 / (1 + oddsAgainst);
    // The key is unique to pupil and question while a paper has at most 100 questions. A low throw
    // is a good one in both branches below.
    const double luck = dice.with(pupil.index * 100 + question.index).unit();
    if (question.isObjective)
        return luck < expectedShare ? question.fullMarks : 0;

    // A short answer is often all or nothing; an essay hardly ever.
    const double spread = 0.15 + 3 / question.fullMarks;
    // An essay of 60 marks has a spread of 0.2 and strays by up to 0.1 from the expected share; a
    // question of 6 marks has 0.65 and strays by up to 0.325.
    const double share = std::clamp(expectedShare + (0.5 - luck) * spread, 0.0, 1.0);
    if (question.stepMarks.isEmpty())
        return std::round(question.fullMarks * share);
    // The marks of the steps that stand.
    const auto standing = qsizetype(std::round(double(question.stepMarks.size()) * share));
    // Steps count from the first one on: of four steps, a share of 0.6 leaves round(2.4) = 2
    // standing.
    return std::accumulate(question.stepMarks.begin(), question.stepMarks.begin() + standing, 0.0);
}

QString Paper::answerOf(const Pupil& pupil, const Question& question) const
{
    if (!question.isObjective || points(pupil, question) > 0)
        return question.answer;
    const int rightOption = question.answer[0].unicode() - 'A';
    // Moves 1 to 3 letters on from the right one and wraps round, so it never lands on it: from
    // "C", a throw of 1 gives 2 + 1 + 1 = 4, which is "A".
    return letter(rightOption + 1 + dice.with(pupil.index).with(question.index).below(optionCount - 1));
}

const Results& Paper::results() const
{
    if (!totals) {
        totals = exam.school.resultsOf([this](const Pupil& pupil) {
            double total = 0;
            for (const Question& question : questions())
                total += points(pupil, question);
            return total;
        });
    }
    return *totals;
}

const Results& Paper::results(const Question& question) const
{
    // The key is only the index, so the question must be one of this paper's.
    if (!questionResults.contains(question.index)) {
        questionResults.emplace(question.index,
                                exam.school.resultsOf([&](const Pupil& pupil) { return points(pupil, question); }));
    }
    return questionResults.at(question.index);
}

} // namespace demo
