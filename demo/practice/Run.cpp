/*
 * Works out how a pupil's run went from the pupil's skill and the run's id. No scores are stored,
 * so a run gives the same answers each time.
 */
#include "demo/practice/Run.h"

#include "demo/school/School.h"

namespace demo {

const QList<Problem>& Run::problems() const
{
    return problemBank(pupil->school->plan.stage, *subject);
}

double Run::scoreOf(const Problem& problem) const
{
    const double skill = pupil->school->skill(*pupil, *subject, *problem.topic);
    // Skill raises the chance and difficulty lowers it: at skill 0, difficulty 3 gives about 0.6
    // and difficulty 5 about 0.31.
    const double chance = 1 / (1 + std::exp(0.6 * problem.difficulty - 0.3 * skill - 2.2));
    const double luck = Dice(id.toULongLong()).with(problem.id).unit();
    if (luck < chance)
        return 1;
    const bool hasParts = problem.blocks.size() > 1 || problem.type == "解答题";
    // With a chance of 0.6, luck from 0.6 up to 0.84 is half right.
    return hasParts && luck < chance + 0.6 * (1 - chance) ? 0.5 : 0;
}

int Run::levelBefore(const KnowledgePoint& topic) const
{
    // Stopping at 8 leaves room for the two levels a run can earn.
    return std::clamp(qRound(4 + 1.2 * pupil->school->skill(*pupil, *subject, topic)), 1, 8);
}

int Run::levelAfter(const KnowledgePoint& topic) const
{
    double earned = 0;
    // Stays 0 for a topic without problems in this run, which must not be asked for once
    // corrected, as it is the divisor below.
    int count = 0;
    for (const Problem& problem : problems()) {
        if (problem.topic == &topic) {
            earned += scoreOf(problem);
            ++count;
        }
    }
    // Half the points earn one level, and all of them two.
    return levelBefore(topic) + (progress == Corrected ? int(2 * earned / count) : 0);
}

} // namespace demo
