/*
 * Fires all members at once and gathers their results in one shared record, which picks the join's
 * outcome when the last continuation has run.
 */
#include "VODFireWorks/VODJoinFirework.h"

// Kept alive by the members' continuations. A member that breaks the chain never runs its
// continuation, so the count stays above zero and finish is not called.
struct VODJoinFirework::Firing {
    VODJoinFirework join;
    SuccessBlock successBlock;
    FailureBlock failureBlock;
    qsizetype remaining;

    void finish() const
    {
        const QList<VODFirework>& finished = join.members;
        // Dropped members come first: if member 0 failed and member 1 was dropped, member 1 is
        // reported.
        auto failed = std::ranges::find_if(finished, [](const VODFirework& member) { return member.isDropped(); });
        if (failed == finished.end())
            failed = std::ranges::find_if(finished, [](const VODFirework& member) { return member.hasFailed; });
        if (failed == finished.end()) {
            if (successBlock)
                successBlock(join);
        } else if (failureBlock) {
            failureBlock(join, *failed);
        }
    }
};

VODJoinFirework::VODJoinFirework(QList<VODFirework> fireworks)
    : members(std::move(fireworks))
{
}

void VODJoinFirework::fireWithSuccessBlock(SuccessBlock success, FailureBlock failure)
{
    const auto firing = std::make_shared<Firing>(
        Firing{.join = *this, .successBlock = std::move(success), .failureBlock = std::move(failure), .remaining = 0});
    firing->remaining = members.size();
    // With no members nothing would count down, so success is told at once.
    if (members.isEmpty())
        return firing->finish();
    for (qsizetype index = 0; index < members.size(); ++index) {
        members[index].fireThen([firing, index](bool succeeded, VODFirework& finished) {
            VODFirework& member = firing->join.members[index] = finished;
            // Set after the assignment above, which overwrites the whole member, this flag
            // included.
            member.hasFailed = !succeeded && !member.mayFail;
            if (--firing->remaining == 0)
                firing->finish();
        });
    }
}
