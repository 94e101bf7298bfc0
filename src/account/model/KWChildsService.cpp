#include "account/model/KWChildsService.h"

#include "account/model/KWAccountMapping.h"
#include "app/AuthorizationCenter.h"
#include "app/KWNotifications.h"
#include "net/KWRequest.h"
#include "net/KWSessionRequest.h"
#include "platform/NotificationCenter.h"

namespace {

AuthorizationCenter& center()
{
    return AuthorizationCenter::defaultCenter();
}

VODFirework teacherRequest()
{
    return KWRequest::make(VODHttpMethod::Get, "/v1/class/teacher");
}

QList<KWClassTeacher> teachersFrom(const Json& data)
{
    QList<KWClassTeacher> teachers;
    for (const Json& entry : data.items())
        teachers.append({entry["role"].text(), entry["name"].text()});
    return teachers;
}

KWChildsSelection selectionFrom(const Json& students, const Json& teachers)
{
    KWChildsSelection selection;
    for (const Json& entry : students.items()) {
        if (const QString id = entry["id"].text(); !id.isEmpty()) {
            selection.childsNameArr.append(entry["name"].text());
            selection.childsIdArr.append(id);
        }
    }
    selection.teacherArr = teachersFrom(teachers);
    return selection;
}

void setChildIndex(int row)
{
    if (KWAccountPerferenceSetting* setting = center().accountPerferenceSetting())
        setting->childIndex = row;
}

/// False, and nothing changes, when the reply is damaged.
bool adoptChild(const QString& studentId, int childIndex, const Json& accountInfo)
{
    KWAccount* account = center().account();
    if (!account)
        return true;
    if (!KWAccountMapping::applyAccountInfo(*account, accountInfo))
        return false;
    account->setStudentId(studentId);
    setChildIndex(childIndex);
    center().updateAccountLocalStore();
    NotificationCenter::post(KWNotification::childSwitched);
    return true;
}

} // namespace

void KWChildsService::getChildsWithSuccess(KWSuccess<KWChildsSelection> success, KWFailure failure)
{
    const auto deliver = [success](const QList<Json>& data) {
        const KWChildsSelection selection = selectionFrom(data.first(), data.last());
        if (const qsizetype row = selection.childsIdArr.indexOf(center().studentId()); row >= 0)
            setChildIndex(int(row));
        success(selection);
    };
    KWRequest::chain({KWRequest::make(VODHttpMethod::Get, "/v1/user/students", {}, {}, {}, KWRequestRole::ofAccount()),
                      teacherRequest()},
                     deliver, failure);
}

void KWChildsService::switchChildWithStudentId(const QString& studentId, int childIndex,
                                               KWSuccess<QList<KWClassTeacher>> success, KWFailure failure)
{
    VODFirework token = KWSessionRequest::studentToken(studentId);
    token.setSuccessBlock(
        [=](VODFirework& finished) {
            if (!adoptChild(studentId, childIndex, finished.responseJSONObject()["data"])) {
                finished.breakChain();
                failure({.msg = "The reply does not fit the account store"});
            }
        },
        {});
    KWRequest::chain(
        {token, teacherRequest()}, [success](const QList<Json>& data) { success(teachersFrom(data.last())); }, failure);
}
