/*
 * Lists, finds and binds the pupils of an account, and lists the teachers of the current child's
 * class. A parent first searches by name and identity, then binds a pupil by id. Both steps test
 * the identity against the shared Identities state, to which addIdentity adds further numbers.
 */
#include "demo/DemoService.h"
#include "demo/Identities.h"

namespace demo {
namespace {

int identityType(const Call& call)
{
    // Text that is not a number gives type 0.
    return call["identityType"].toInt();
}

bool hasIdentity(const Call& call, const Pupil& pupil)
{
    return call.service.state<Identities>().of(pupil, identityType(call)).contains(call["identity"]);
}

Response listChildren(Call& call)
{
    return ok(jsonArray(call.account().children, [](const Pupil* child) {
        return QJsonObject{{"id", child->id}, {"name", child->name}};
    }));
}

Response listTeachers(Call& call)
{
    return ok(jsonArray(call.school().classOf(call.child()).teachers, [](const Teacher& teacher) {
        return QJsonObject{{"role", teacher.subject}, {"name", teacher.name}};
    }));
}

Response matchPupils(Call& call)
{
    QJsonArray matches;
    for (const School& school : call.service.schools()) {
        for (const Pupil& pupil : school.pupils()) {
            // Name and identity must both fit, and the search goes on through all schools, so the
            // reply may hold several pupils or none.
            if (pupil.name == call["studentName"] && hasIdentity(call, pupil))
                matches.append(QJsonObject{{"studentId", pupil.id}, {"schoolName", school.plan.name}});
        }
    }
    return ok(matches);
}

Response bindPupil(Call& call)
{
    const Pupil* pupil = call.service.findPupil(call["studentId"]);
    // The identity is tested again, because the id alone says nothing about whether the search
    // came before.
    if (!pupil || !hasIdentity(call, *pupil))
        return refusal("学生信息不匹配");
    if (call.account().children.contains(pupil))
        return refusal("已经绑定过这个学生");
    call.account().children.append(pupil);
    // A session that began without a child gets this one, while one that has a child keeps it.
    if (!call.session->child)
        call.session->child = pupil;
    return ok();
}

Response addIdentity(Call& call)
{
    if (call["identity"].trimmed().isEmpty())
        return refusal("号码不能为空");
    call.service.state<Identities>().add(call.child(), identityType(call), call["identity"]);
    return ok();
}

} // namespace

void addChildrenEndpoints(DemoService& service)
{
    service.forAccount("GET /v1/user/students", listChildren);
    service.forChild("GET /v1/class/teacher", listTeachers);
    service.forAccount("GET /v1/student", matchPupils);
    service.forAccount("PUT /v1/user-center/bind-student", bindPupil);
    service.forChild("PATCH /v1/user-center/account-info", addIdentity);
}

} // namespace demo
