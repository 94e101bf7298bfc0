#include "net/KWSessionState.h"

#include <gtest/gtest.h>

namespace {

using Outcome = KWSessionState::Outcome;
using enum KWSessionChange;

const KWSessionState knownA = KWSessionState::known("A");
const KWSessionState knownB = KWSessionState::known("B");
const KWSessionState unknown = KWSessionState::unknown();
const KWSessionState restoringA = KWSessionState::restoring("A");

std::string describe(const KWSessionState& state)
{
    static const char* const kinds[]{"known", "unknown", "restoring"};
    return std::string(kinds[int(state.kind())]) + "(" + state.child().toStdString() + ")";
}

/// One row: a state and a kind of request, against each outcome. A taken reply names "B", or no child.
struct Row {
    KWSessionState from;
    KWSessionChange change;
    KWSessionState takenNamingB;
    KWSessionState takenNamingNone;
    /// After a failure code, a transport failure, a refusal, a drop and a time-out.
    KWSessionState otherwise;
};

TEST(SessionStateTest, EveryTransition)
{
    const Row rows[]{
        // A request that changes nothing of the session leaves every state as it is.
        {knownA, None, knownA, knownA, knownA},
        {unknown, None, unknown, unknown, unknown},
        {restoringA, None, restoringA, restoringA, restoringA},
        // A session reply makes known the child it names, whatever was known before, and nothing else.
        {knownA, Opens, knownB, unknown, unknown},
        {unknown, Opens, knownB, unknown, unknown},
        {restoringA, Opens, knownB, unknown, unknown},
        // A switch that the application took serves the child it moved to.
        {knownA, MovesToChild, knownB, unknown, unknown},
        {unknown, MovesToChild, knownB, unknown, unknown},
        {restoringA, MovesToChild, knownB, unknown, unknown},
        // A binding leaves a session that serves a child on it, and tells nothing of one that is not known.
        {knownA, Binds, knownA, knownA, unknown},
        {unknown, Binds, unknown, unknown, unknown},
        {restoringA, Binds, unknown, unknown, unknown},
    };
    const Outcome failures[]{Outcome::FailureCode, Outcome::TransportFailure, Outcome::Refused, Outcome::Dropped,
                             Outcome::TimedOut};
    for (const Row& row : rows) {
        SCOPED_TRACE(describe(row.from) + ", change " + std::to_string(int(row.change)));
        EXPECT_EQ(row.from.after(row.change, Outcome::Taken, "B"), row.takenNamingB);
        EXPECT_EQ(row.from.after(row.change, Outcome::Taken, {}), row.takenNamingNone);
        for (const Outcome outcome : failures) {
            SCOPED_TRACE("outcome " + std::to_string(int(outcome)));
            EXPECT_EQ(row.from.after(row.change, outcome, "B"), row.otherwise);
            EXPECT_EQ(row.from.after(row.change, outcome, {}), row.otherwise);
        }
    }
}

TEST(SessionStateTest, OnlyAKnownChildIsServed)
{
    EXPECT_TRUE(knownA.serves("A"));
    EXPECT_FALSE(knownA.serves("B"));
    EXPECT_FALSE(knownB.serves("A"));
    EXPECT_FALSE(unknown.serves(""));
    EXPECT_FALSE(restoringA.serves("A"));
}

} // namespace
