#pragma once

#include "platform/Json.h"

/// Who set a run: a teacher, or the service from the child's weak points.
enum class PracticeType { Tutoring = 0, SelfPractice = 1 };

/// What the records of both kinds of run have in common.
namespace PracticeRun {

enum Phase {
    Unclassified = 0,
    Begun = 1,
    /// A self practice waits to be submitted, a tutoring run to be corrected.
    AwaitingReport = 2,
    Reported = 3,
};

/// The name for the code under "subject" in a list's entry; "其他" for a code that has none.
QString subjectOf(const Json& entry);
/// The local day of a time in milliseconds since 1970: "2026-11-10".
QString dayOf(qint64 time);

} // namespace PracticeRun
