/*
 * Changes the signed-in account in place: its avatar, study details, login name and password.
 * Where a handler has conditions, it checks them before it writes, so a refused change leaves the
 * account as it was.
 */
#include "demo/DemoService.h"
#include "platform/Digest.h"

#include <QRegularExpression>

namespace demo {
namespace {

Response updatePublicProfile(Call& call)
{
    if (call["avatar"].isEmpty())
        return ok();
    call.account().avatar = call["avatar"];
    return ok(QJsonObject{{"updatedAvatar", call["avatar"]}});
}

Response updateStudyProfile(Call& call)
{
    // Merges the parameters into what is stored: a key that was not sent keeps its earlier value.
    for (const QString& key : call.parameters.keys())
        call.account().editedInformation[key] = call[key];
    return ok();
}

Response setLoginName(Call& call)
{
    // One letter followed by 5 to 29 letters or digits makes names of 6 to 30 characters.
    static const QRegularExpression rule(QRegularExpression::anchoredPattern("[A-Za-z][A-Za-z0-9]{5,29}"));
    const QString name = call["loginName"];
    if (!call.account().loginName.isEmpty())
        return refusal("用户名只能设置一次");
    if (!rule.match(name).hasMatch())
        return refusal("用户名格式不正确");
    if (call.service.accounts().find(name))
        return refusal("用户名已被使用");
    call.account().loginName = name;
    return ok();
}

Response changePassword(Call& call)
{
    // The old password is compared as it arrives, so it must already be a digest, while the new
    // one comes plain and is digested here.
    if (call["oldPass"] != call.account().passwordDigest)
        return refusal("原密码不正确");
    call.account().passwordDigest = digest::md5(call["newPass"]);
    return ok();
}

} // namespace

void addAccountCenterEndpoints(DemoService& service)
{
    service.forAccount("PATCH /v1/user-center/public-info", updatePublicProfile);
    service.forAccount("PATCH /v1/user-center/study-info", updateStudyProfile);
    service.forAccount("PUT /v1/user-center/account-info", setLoginName);
    service.forAccount("PUT /v1/user-center/password", changePassword);
}

} // namespace demo
