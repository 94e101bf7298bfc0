/*
 * Signs accounts in, switches a session to another child, and describes the signed-in account.
 * Sign-in builds its reply first and then starts the session with it, even when the reply reports
 * a missing phone number or child. Switching changes the session and then answers with the same
 * description that the account-info request gives. That description is layered: the account's own
 * fields, then the current child's, then the edited values.
 */
#include "demo/endpoints/SignInEndpoints.h"

#include "demo/Identities.h"

namespace demo {
namespace {

QJsonObject sessionData(const Account& account)
{
    QJsonObject data{{"userId", account.userId}, {"roleType", account.role}};
    // For an empty list value(0) is a null pointer, so an account without children sends just its
    // user id and role. Otherwise the first child is described.
    if (const Pupil* child = account.children.value(0)) {
        data["studentId"] = child->id;
        data["studentName"] = child->name;
        // The two values are 1 and 2, so this cannot be read as a boolean.
        data["showRank"] = child->school->plan.showsRanks ? 1 : 2;
    }
    return data;
}

Response sessionReply(const Account& account)
{
    // The order decides which failure is seen: a parent with neither phone nor child gets noPhone.
    // Both failures still carry the session data.
    if (account.role == Account::Parent && account.phoneNumber.isEmpty())
        return failure(code::noPhone, "尚未绑定手机号", sessionData(account));
    if (account.children.isEmpty())
        return failure(code::noChild, "尚未绑定学生", sessionData(account));
    return ok(sessionData(account));
}

Response signIn(Call& call)
{
    Account* account = call.service.accounts().find(call["account"]);
    if (!account)
        return failure(code::unknownAccount, "账号不存在");
    // Nothing is hashed here, so the client has to send the digest in the very form in which it is
    // stored.
    if (account->passwordDigest != call["pass"])
        return failure(code::wrongPassword, "密码错误");
    Response reply = sessionReply(*account);
    call.service.startSession(*account, reply);
    return reply;
}

Response switchChild(Call& call)
{
    const Pupil* child = call.service.findPupil(call["studentId"]);
    // The pupil is searched for in the whole service, so this test is what keeps an account to its
    // own children. On refusal the session keeps its present child.
    if (!call.account().children.contains(child))
        return refusal("没有绑定这个学生");
    // This has to come before the reply is built, because accountInformation describes the
    // session's child.
    call.session->child = child;
    return ok(accountInformation(call));
}

void addChildInformation(QJsonObject& information, const Pupil& child, const Identities& identities)
{
    const SchoolPlan& school = child.school->plan;
    const bool isSenior = school.stage == Stage::Senior;
    information["school"] = QJsonObject{{"schoolId", school.id}, {"name", school.name}, {"code", school.regionCode}};
    information["examProvince"] = school.regionCode;
    information["studySection"] = isSenior ? "高中" : "初中";
    // Three years after entry, sent as text: an entry year of 2023 gives "2026".
    information["entranceExamTime"] = QString::number(school.entryYear + 3);
    information["scienceType"] = isSenior ? 1 : 0;
    // Student numbers and test tickets go out as whole lists, while of the roll numbers only the
    // first is sent, or an empty string if there is none.
    const auto numbers = [&](Identities::Type type) { return QJsonArray::fromStringList(identities.of(child, type)); };
    information["candidateDetail"] = QJsonObject{{"name", child.name},
                                                 {"studentId", identities.of(child, Identities::RollNumber).value(0)},
                                                 {"studentNo", numbers(Identities::StudentNumber)},
                                                 {"candidateNo", numbers(Identities::TestTicket)}};
}

} // namespace

QJsonObject accountInformation(const Call& call)
{
    const Account& account = call.account();
    QJsonObject information{{"nickname", account.nickname},       {"gender", account.gender},
                            {"loginName", account.loginName},     {"isAllow", account.loginName.isEmpty()},
                            {"phoneNumber", account.phoneNumber}, {"email", account.email}};
    // An avatar that starts with "/" is a path on this service and is made a full address;
    // anything else is sent unchanged. Without an avatar the key is left out.
    if (!account.avatar.isEmpty())
        information["avatar"] =
            account.avatar.startsWith('/') ? call.service.url(account.avatar + "?v=1") : account.avatar;
    if (call.session->child)
        addChildInformation(information, call.child(), call.service.state<Identities>());
    // Edited values come last so that they replace whatever was set above under the same key.
    for (const QString& key : account.editedInformation.keys())
        information[key] = account.editedInformation[key];
    return information;
}

void addSignInEndpoints(DemoService& service)
{
    service.forAnyone("POST /v1/user/user-session", signIn);
    service.forAccount("GET /mapi/v1/user-center/account-info",
                       [](Call& call) { return ok(accountInformation(call)); });
    service.forAccount("POST /v1/user/student-token", switchChild);
}

} // namespace demo
