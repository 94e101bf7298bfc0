/*
 * Runs the client's address book calls against the test service. Each call's outcome, reply or
 * failure, becomes one JSON value, so both kinds are compared in the same way. One test follows a
 * group through its whole life, the other counts the tries of a single call.
 */
#include "MessagingTest.h"

namespace {

class AddressBook : public MessagingTest {
protected:
    using Client = IMServerCommunicator;

    /// The reply, or the failure's code.
    Json ask(decltype(&Client::buildGroup) operation, const QVariantMap& params)
    {
        (client.*operation)(
            params, [this](const Json& reply) { events << reply.serialized(); },
            [this](int code, const QString&) { events << QString("[%1]").arg(code); });
        // A failure was noted as its code in brackets, so -5 parses to the array [-5] and cannot
        // be mistaken for a reply, which is an object.
        return Json::parse(takeEvents().join('|').toUtf8());
    }
};

TEST_F(AddressBook, KeepsAGroupFromBuildingToDropping)
{
    connectClient();
    const QString groupId = ask(&Client::buildGroup, {{"name", "a"}, {"creator", "u1"}})["data"]["groupId"].text();
    const auto onGroup = [&](auto operation, QVariantMap params = {}) {
        params.insert("groupId", groupId);
        return ask(operation, params);
    };
    onGroup(&Client::updateGroupName, {{"name", "三班"}});
    onGroup(&Client::updateCreator, {{"creator", "u2"}});
    onGroup(&Client::addPerson, {{"userId", "u2"}});
    onGroup(&Client::addPerson, {{"userId", "u3"}});
    onGroup(&Client::addPerson, {{"userId", "u4"}});
    onGroup(&Client::removePerson, {{"userId", "u3"}});
    onGroup(&Client::setGroupBody, {{"field", "size"}, {"value", 45}});
    onGroup(&Client::setElementField, {{"userId", "u2"}, {"field", "role"}, {"value", "teacher"}});
    // u3 was added and removed again, and u4 has no fields, so it is there as an empty object.
    EXPECT_EQ(onGroup(&Client::queryGroupInfo)["data"], json(R"({"name": "三班", "creator": "u2", "body": {"size": 45},
                                                                 "members": {"u2": {"role": "teacher"}, "u4": {}}})"));

    onGroup(&Client::addIndex, {{"userId", "u2"}});
    EXPECT_EQ(ask(&Client::queryGroupsByUid, {{"userId", "u2"}})["data"].texts(), QStringList{groupId});
    onGroup(&Client::deleteIndex, {{"userId", "u2"}});
    // u2 is still a member of the group here: the index is kept apart from the members, and only
    // addIndex and deleteIndex change what this query finds.
    EXPECT_EQ(ask(&Client::queryGroupsByUid, {{"userId", "u2"}})["data"], json("[]"));

    onGroup(&Client::dropGroup);
    // Asking for a dropped group is still answered with a reply; its message tells that the group
    // is gone.
    EXPECT_EQ(onGroup(&Client::queryGroupInfo)["msg"].text(), "no such group");
}

TEST_F(AddressBook, TriesThreeTimesAndOnlyWhileConnected)
{
    const QString path = "/addressBook/buildGroup";
    EXPECT_EQ(ask(&Client::buildGroup, {}), json("[-5]"));

    connectClient();
    // Five faults outlast the three tries of the first call, which fails with -6. The two left
    // over meet the next call, whose third try succeeds.
    for (int fault = 0; fault < 5; ++fault)
        service.once(path).answerBytes("", 500);
    EXPECT_EQ(ask(&Client::buildGroup, {}), json("[-6]"));
    EXPECT_EQ(service.requests(path).size(), 3);
    EXPECT_EQ(ask(&Client::buildGroup, {})["code"].integer(), 1);

    const QString query = "/addressBook/queryIndex";
    // Two faults are hidden from the caller, as the third try brings the empty list.
    service.once(query).answerBytes("", 500);
    service.once(query).answerBytes("", 500);
    EXPECT_EQ(ask(&Client::queryGroupsByUid, {{"userId", "u9"}})["data"], json("[]"));
    EXPECT_EQ(service.requests(query).size(), 3);
}

} // namespace
