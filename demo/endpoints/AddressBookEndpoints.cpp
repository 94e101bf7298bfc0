/*
 * Keeps groups of people and, apart from them, a list of group ids for each user. All handlers
 * work on the one AddressBook in the service's state. Most changes go through a shared wrapper
 * that finds the group first, so an operation itself never meets an unknown one. Replies have a
 * form of their own, in which code 1 means success and 0 failure.
 */
#include "demo/DemoService.h"
#include "platform/Json.h"

namespace demo {
namespace {

struct Group {
    QString name;
    QString creator;
    QJsonObject body;
    /// Each member's fields, by user id.
    QMap<QString, QJsonObject> members;
};

struct AddressBook {
    // By group id, as buildGroup hands it out.
    QMap<QString, Group> groups;
    /// The groups that each user has listed.
    QMap<QString, QStringList> index;
    // Only ever counts up, so the id of a deleted group is not given out again.
    int lastGroupNumber = 0;
};

Response done(const QJsonValue& data = QJsonValue::Undefined)
{
    QJsonObject reply{{"code", 1}};
    // Inserting an undefined value into a QJsonObject removes the key, so a reply without data has
    // no "data" at all.
    reply.insert("data", data);
    return json(reply);
}

Response noSuchGroup()
{
    return json({{"code", 0}, {"msg", "no such group"}});
}

Response buildGroup(Call& call)
{
    auto& book = call.service.state<AddressBook>();
    const Json params = Json::parse(call.body);
    // Incremented before use, so the first group is "group-1".
    const QString groupId = "group-" + QString::number(++book.lastGroupNumber);
    book.groups.insert(groupId, {.name = params["name"].text(), .creator = params["creator"].text()});
    return done(QJsonObject{{"groupId", groupId}});
}

Response queryGroup(Call& call)
{
    const auto& groups = call.service.state<AddressBook>().groups;
    const auto group = groups.find(call["groupId"]);
    if (group == groups.end())
        return noSuchGroup();
    QJsonObject members;
    for (const auto [userId, fields] : group->members.asKeyValueRange())
        members.insert(userId, fields);
    return done(
        QJsonObject{{"name", group->name}, {"creator", group->creator}, {"body", group->body}, {"members", members}});
}

} // namespace

void addAddressBookEndpoints(DemoService& service)
{
    auto& book = service.state<AddressBook>();
    // Every change names a group that exists as "groupId", and where it concerns a person, "userId".
    const auto change = [&](const QString& path, std::function<void(Group&, const Json&)> apply) {
        // The handler outlives this function, so it holds its own copy of the operation, while the
        // book it refers to lives in the service's state.
        service.forAnyone("POST /addressBook/" + path, [&book, apply](Call& call) {
            const Json params = Json::parse(call.body);
            const auto group = book.groups.find(params["groupId"].text());
            if (group == book.groups.end())
                return noSuchGroup();
            apply(*group, params);
            return done();
        });
    };

    service.forAnyone("POST /addressBook/buildGroup", buildGroup);
    // The wrapper's reference to the group dangles after this removal, so nothing may use the
    // group once the operation has run.
    change("deleteGroup", [&book](Group&, const Json& params) { book.groups.remove(params["groupId"].text()); });
    change("updateGroupName", [](Group& group, const Json& params) { group.name = params["name"].text(); });
    change("updateCreator", [](Group& group, const Json& params) { group.creator = params["creator"].text(); });
    // Adding a member who is already there replaces that member's fields with an empty object.
    change("addElement", [](Group& group, const Json& params) { group.members.insert(params["userId"].text(), {}); });
    change("removeElement", [](Group& group, const Json& params) { group.members.remove(params["userId"].text()); });
    change("body/setField", [](Group& group, const Json& params) {
        group.body.insert(params["field"].text(), params["value"].value());
    });
    change("element/setField", [](Group& group, const Json& params) {
        // The [] creates the member if needed, so a field can be set without an addElement before
        // it.
        group.members[params["userId"].text()].insert(params["field"].text(), params["value"].value());
    });
    change("addIndex", [&book](Group&, const Json& params) {
        book.index[params["userId"].text()].append(params["groupId"].text());
    });
    change("deleteIndex", [&book](Group&, const Json& params) {
        // The list may hold an id twice, since addIndex appends without looking, and removeAll
        // drops every copy.
        book.index[params["userId"].text()].removeAll(params["groupId"].text());
    });
    service.forAnyone("GET /addressBook/queryForward", queryGroup);
    service.forAnyone("GET /addressBook/queryIndex", [&book](Call& call) {
        // A user without an entry gets an empty array, and value() does not create an entry.
        return done(QJsonArray::fromStringList(book.index.value(call["userId"])));
    });
}

} // namespace demo
