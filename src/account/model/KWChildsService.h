#pragma once

#include "account/model/KWChildsSelection.h"
#include "net/KWCallback.h"

/// Lists the signed-in parent's children and changes the current one.
class KWChildsService {
public:
    /// Also points `childIndex` at the current child's row.
    static void getChildsWithSuccess(KWSuccess<KWChildsSelection> success, KWFailure failure);

    /// Makes the child in that row of the list current. As soon as the service agrees, account, database and store
    /// follow and "刚刚切换了孩子" is posted; the switch then stands even if the new child's teachers cannot be had.
    static void switchChildWithStudentId(const QString& studentId, int childIndex,
                                         KWSuccess<QList<KWClassTeacher>> success, KWFailure failure);
};
