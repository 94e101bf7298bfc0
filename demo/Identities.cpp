#include "demo/Identities.h"

#include "demo/school/School.h"

namespace demo {

QStringList Identities::of(const Pupil& pupil, int type) const
{
    QStringList numbers;
    if (type == TestTicket)
        numbers << pupil.testTicket;
    else if (type == StudentNumber)
        numbers << pupil.studentNumber;
    // The junior school has not handed in its roll numbers, which leaves them to the parents.
    else if (type == RollNumber && pupil.school->plan.stage == Stage::Senior)
        numbers << pupil.rollNumber;
    return numbers + added.value({pupil.id, type});
}

} // namespace demo
