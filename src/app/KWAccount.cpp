#include "app/KWAccount.h"

#include "app/AuthorizationCenter.h"
#include "app/KWDataBaseUtility.h"

void KWAccount::setStudentId(const QString& id)
{
    if (std::exchange(studentId, id) != id)
        areWeakSubjectsCurrent = false;

    AuthorizationCenter& center = AuthorizationCenter::defaultCenter();
    if (this == center.account())
        center.followUserAndStudent();
    else if (!id.isEmpty())
        KWDataBaseUtility::setUpDataBaseWithAccount(*this);
}

void KWAccount::applyShowRank(const Json& showRank)
{
    if (const auto value = showRank.integer(); value == 1 || value == 2)
        isAllowRank = value == 1;
}
