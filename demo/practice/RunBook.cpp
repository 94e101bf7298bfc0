/*
 * Keeps the runs of each pupil, newest first, and makes up a history from a fixed plan when a
 * pupil is first looked up. Every access goes through that lookup, so a new practice joins a
 * history that is already there. Runs are only added, and their ids depend on that.
 */
#include "demo/practice/RunBook.h"

#include "demo/DemoService.h"

namespace demo {
namespace {

struct PlannedRun {
    Run::Kind kind;
    const char* subject;
    int daysAgo;
    int hour;
    Run::Progress progress;
};

/// Newest first. A run is left out where the school's stage has no problems in its subject.
constexpr PlannedRun plannedRuns[] = {
    {Run::SelfPractice, "英语", 1, 20, Run::Open},      {Run::SelfPractice, "数学", 1, 19, Run::Corrected},
    {Run::Tutoring, "数学", 1, 16, Run::Open},          {Run::Tutoring, "英语", 3, 17, Run::Submitted},
    {Run::SelfPractice, "物理", 4, 20, Run::Corrected}, {Run::SelfPractice, "英语", 6, 19, Run::Corrected},
    {Run::Tutoring, "数学", 8, 16, Run::Corrected},     {Run::Tutoring, "物理", 8, 10, Run::Corrected},
    {Run::SelfPractice, "数学", 11, 20, Run::Open},     {Run::Tutoring, "英语", 13, 15, Run::Corrected},
};
// The plan reaches back 13 days at most, so rounds do not overlap and the list stays in order.
constexpr int daysPerRound = 14;
constexpr int veteranRounds = 40;

QString nextId(const Pupil& pupil, const std::deque<Run>& runs)
{
    // Counts the runs so far: the sixth run ends in 006. Removing a run would let an id come up
    // twice.
    return pupil.id + QString::number(runs.size() + 1).rightJustified(3, '0');
}

std::deque<Run> firstRuns(const Pupil& pupil, int rounds)
{
    std::deque<Run> runs;
    for (int round = 0; round < rounds; ++round) {
        for (const PlannedRun& plan : plannedRuns) {
            // The entry of 13 days ago lies 13 + 2 * 14 = 41 days back in round 2.
            const QDate day = QDate::currentDate().addDays(-plan.daysAgo - round * daysPerRound);
            // Built before it is known to be wanted, because the run itself looks up its problems.
            // One that is dropped uses up no number. Rounds before the latest are all corrected.
            const Run run{.id = nextId(pupil, runs),
                          .kind = plan.kind,
                          .pupil = &pupil,
                          .subject = pupil.school->findSubject(plan.subject),
                          .time = QDateTime(day, QTime(plan.hour, 0)),
                          .progress = round == 0 ? plan.progress : Run::Corrected};
            if (!run.problems().isEmpty())
                runs.push_back(run);
        }
    }
    return runs;
}

} // namespace

RunBook::RunBook(const DemoService& service)
    : veteran(service.options().large ? &service.sampleChild() : nullptr)
{
}

std::deque<Run>& RunBook::runsOf(const Pupil& pupil)
{
    if (!runs.contains(&pupil))
        runs[&pupil] = firstRuns(pupil, &pupil == veteran ? veteranRounds : 1);
    // Other pupils joining the map do not move this deque, so the reference stays valid.
    return runs[&pupil];
}

Run* RunBook::find(const Pupil& pupil, Run::Kind kind, const QString& id)
{
    std::deque<Run>& own = runsOf(pupil);
    const auto run = std::ranges::find(own, id, &Run::id);
    // An id of the other kind counts as not found.
    return run != own.end() && run->kind == kind ? &*run : nullptr;
}

const Run& RunBook::beginSelfPractice(const Pupil& pupil, const Subject& subject)
{
    std::deque<Run>& own = runsOf(pupil);
    // The id is worked out before the run goes in. Pushing at the front keeps the order and leaves
    // references to the pupil's other runs valid.
    own.push_front({nextId(pupil, own), Run::SelfPractice, &pupil, &subject, QDateTime::currentDateTime(), Run::Open});
    return own.front();
}

} // namespace demo
