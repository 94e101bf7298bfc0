#include "IM2-SDK/IMServerCommunicator.h"

#include "VODFireWorks/VODJsonClient.h"

namespace {

constexpr int attempts = 3;

using Request = std::function<void(VODJsonClient::Failure onFailure)>;

void tryRepeatedly(const Request& request, int attemptsLeft, const IMFailure& failure)
{
    request([=](const QString& description) {
        attemptsLeft > 1 ? tryRepeatedly(request, attemptsLeft - 1, failure) : failure(-6, description);
    });
}

} // namespace

void IMServerCommunicator::askAddressBook(Method method, const QString& path, const QVariantMap& params,
                                          ReplySuccess success, IMFailure failure)
{
    if (!isServerConnected())
        return failure(-5, networkIsLost);

    const auto send = method == Method::Get ? &VODJsonClient::GET : &VODJsonClient::POST;
    tryRepeatedly(std::bind_front(send, &VODJsonClient::jsonManager(), addressbookUrl + path, params, success),
                  attempts, failure);
}

void IMServerCommunicator::buildGroup(const QVariantMap& params, ReplySuccess success, IMFailure failure)
{
    askAddressBook(Method::Post, "/addressBook/buildGroup", params, success, failure);
}

void IMServerCommunicator::dropGroup(const QVariantMap& params, ReplySuccess success, IMFailure failure)
{
    askAddressBook(Method::Post, "/addressBook/deleteGroup", params, success, failure);
}

void IMServerCommunicator::updateGroupName(const QVariantMap& params, ReplySuccess success, IMFailure failure)
{
    askAddressBook(Method::Post, "/addressBook/updateGroupName", params, success, failure);
}

void IMServerCommunicator::updateCreator(const QVariantMap& params, ReplySuccess success, IMFailure failure)
{
    askAddressBook(Method::Post, "/addressBook/updateCreator", params, success, failure);
}

void IMServerCommunicator::addPerson(const QVariantMap& params, ReplySuccess success, IMFailure failure)
{
    askAddressBook(Method::Post, "/addressBook/addElement", params, success, failure);
}

void IMServerCommunicator::removePerson(const QVariantMap& params, ReplySuccess success, IMFailure failure)
{
    askAddressBook(Method::Post, "/addressBook/removeElement", params, success, failure);
}

void IMServerCommunicator::setGroupBody(const QVariantMap& params, ReplySuccess success, IMFailure failure)
{
    askAddressBook(Method::Post, "/addressBook/body/setField", params, success, failure);
}

void IMServerCommunicator::setElementField(const QVariantMap& params, ReplySuccess success, IMFailure failure)
{
    askAddressBook(Method::Post, "/addressBook/element/setField", params, success, failure);
}

void IMServerCommunicator::queryGroupInfo(const QVariantMap& params, ReplySuccess success, IMFailure failure)
{
    askAddressBook(Method::Get, "/addressBook/queryForward", params, success, failure);
}

void IMServerCommunicator::queryGroupsByUid(const QVariantMap& params, ReplySuccess success, IMFailure failure)
{
    askAddressBook(Method::Get, "/addressBook/queryIndex", params, success, failure);
}

void IMServerCommunicator::addIndex(const QVariantMap& params, ReplySuccess success, IMFailure failure)
{
    askAddressBook(Method::Post, "/addressBook/addIndex", params, success, failure);
}

void IMServerCommunicator::deleteIndex(const QVariantMap& params, ReplySuccess success, IMFailure failure)
{
    askAddressBook(Method::Post, "/addressBook/deleteIndex", params, success, failure);
}
