/*
 * Sends each address book request over HTTP and tries it again when it fails. The public methods
 * differ only in path and in GET or POST; they all go through askAddressBook, which refuses
 * without a connection and otherwise starts iterGet or iterPost. Those two call themselves from
 * the failure callback until a try succeeds or the tries are used up. Callers therefore get one
 * final outcome: the reply, code -5 for no connection, or code -6 after the last try.
 */
#include "IM2-SDK/IMServerCommunicator.h"

#include "VODFireWorks/VODJsonClient.h"

namespace {

// Counts the first try too, so a request goes out three times at most, not once plus three
// repeats.
constexpr int attempts = 3;

} // namespace

// The path must begin with "/", as it is joined to addressbookUrl with nothing between them.
void IMServerCommunicator::askAddressBook(Method method, const QString& path, const QVariantMap& params,
                                          ReplySuccess success, IMFailure failure)
{
    // Here the failure callback runs before the method returns, so callers must be ready for it at
    // once.
    if (!isServerConnected())
        return failure(-5, networkIsLost);

    const QString address = addressbookUrl + path;
    // The 0 is the number of tries that have already failed.
    method == Method::Get ? iterGet(address, params, 0, success, failure)
                          : iterPost(address, params, 0, success, failure);
}

// With three attempts, failures at times 0 and 1 lead to a new request, while at times 2 the test
// 3 < 3 is false and failure gets -6 with the description of that last error. Earlier descriptions
// are dropped, and there is no pause between tries.
void IMServerCommunicator::iterPost(const QString& address, const QVariantMap& params, int times, ReplySuccess success,
                                    IMFailure failure)
{
    // The lambda copies the address, parameters and callbacks, so the next try does not depend on
    // this call's arguments still existing.
    VODJsonClient::jsonManager().POST(address, params, success, [=](const QString& description) {
        times + 1 < attempts ? iterPost(address, params, times + 1, success, failure) : failure(-6, description);
    });
}

// Follows the same counting as iterPost; a change to the retry rule has to be made in both.
void IMServerCommunicator::iterGet(const QString& address, const QVariantMap& dict, int times, ReplySuccess success,
                                   IMFailure failure)
{
    VODJsonClient::jsonManager().GET(address, dict, success, [=](const QString& description) {
        times + 1 < attempts ? iterGet(address, dict, times + 1, success, failure) : failure(-6, description);
    });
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

// This and queryGroupsByUid are the two requests here that use GET; the others post.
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
