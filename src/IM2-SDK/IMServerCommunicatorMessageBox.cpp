/*
 * Exchanges protobuf messages with the message box and keeps, per user, the version up to which
 * messages were received. Syncing runs one request at a time: syncMessages sends it, finishSync
 * hands the result to the observers, and a call made meanwhile leads to one more round.
 * pullMessage fetches by query and deleteMessages removes by id. The stored version advances only
 * after the receivers report the messages as kept, and not if the user has left in the meantime.
 */
#include "IM2-SDK/IMServerCommunicator.h"

#include "IM2-SDK/IMMessages.h"
#include "IM2-SDK/IMSettings.h"
#include "IM2-SDK/NetworkUtils.h"
#include "platform/Preferences.h"

namespace {

constexpr int successCode = 1;
const QString invalidResponse = "invalid response";

/// The box wants this name for some of its bodies, though none has a multipart envelope.
const QString formData = "multipart/form-data";

// The caller names Reply, which can't be deduced, to choose the type the body is parsed as. If the
// context is destroyed first, done does not run.
template<class Reply, class Done>
void post(const QString& address, const QString& contentType, const google::protobuf::MessageLite& request,
          QObject* context, Done done)
{
    NetworkUtils::syncPost(address, {{"Content-Type", contentType}}, im2::serialized(request), context,
                           [done](const QByteArray& body) { done(im2::parseMsg<Reply>(body)); });
}

template<class Reply>
QList<QueryMsgData> messagesOf(const Reply& reply)
{
    QList<QueryMsgData> messages;
    for (const im2::MsgData& stored : reply.data())
        messages.append(IMMessages::queryMsgData(stored));
    return messages;
}

// User "42" gets the key "42_im2_version_key", so users on one device don't share a version.
QString versionKey(const QString& userId)
{
    return userId + "_im2_version_key";
}

/// The number at the start of the text, or 0.
qint64 versionNumber(const QString& version)
{
    return std::strtoll(version.toUtf8(), nullptr, 10);
}

} // namespace

QString IMServerCommunicator::version() const
{
    return preferences::value(versionKey(identity.userId)).text();
}

void IMServerCommunicator::setVersion(const QString& version)
{
    preferences::setValue(versionKey(identity.userId), version);
}

// Versions are compared as numbers, since as text "9" would come after "10". With "12" stored and
// messages "9", "15" and "11", it stores "15"; with only "9" and "11" it stores nothing. An empty
// list changes nothing, and the version does not go backwards.
void IMServerCommunicator::advanceVersion(const QList<QueryMsgData>& messages)
{
    const auto newest = std::ranges::max_element(
        messages, {}, [](const QueryMsgData& message) { return versionNumber(message.version); });
    if (newest != messages.end() && versionNumber(newest->version) > versionNumber(version()))
        setVersion(newest->version);
}

void IMServerCommunicator::syncMessages()
{
    // However many calls arrive during a run, they leave the single mark RunningAndDue and so
    // cause one further sync.
    if (syncState != SyncState::Idle) {
        syncState = SyncState::RunningAndDue;
        return;
    }
    // Observers are still told, with an empty list, though no request is sent.
    if (!IMSettings::current().canStoreMessages)
        return finishSync({});

    syncState = SyncState::Running;
    post<im2::SyncMsgResponse>(msgBoxUrl + "/msg_box/syncMsgPb", "application/octet-stream",
                               IMMessages::createSyncMsgRequest(identity.userId, version()), connectionRequests.get(),
                               [this](const std::optional<im2::SyncMsgResponse>& reply) {
                                   // The setting is asked again because it may have changed while
                                   // the request was under way. An unusable reply counts as an
                                   // empty list, so the version stays as it was.
                                   const bool isUsable =
                                       reply && reply->code() == successCode && IMSettings::current().canStoreMessages;
                                   finishSync(isUsable ? messagesOf(*reply) : QList<QueryMsgData>());
                               });
}

void IMServerCommunicator::finishSync(const QList<QueryMsgData>& messages)
{
    // Compared again after the observers have run; a difference means the user left during the
    // loop.
    const int departuresThen = departures;
    bool isKept = true;
    // An observer may remove another one while it runs, hence the check against observerArray
    // before each call.
    for (IMMessageDelegate* observer : getObserverArray()) {
        if (observerArray.contains(observer))
            isKept = observer->onSyncMessageRecv(messages) && isKept;
    }
    // An observer may have made the user leave, and the version is the user's.
    if (departures != departuresThen)
        return;
    // Written only now, so that a version is never stored ahead of the messages it covers.
    if (isKept)
        advanceVersion(messages);
    // The state must be Idle before syncMessages is called, or that call would only mark another
    // sync as due and send nothing.
    if (std::exchange(syncState, SyncState::Idle) == SyncState::RunningAndDue)
        syncMessages();
}

void IMServerCommunicator::pullMessage(const MsgRequest& query, MessagesSuccess success, IMTextFailure failure)
{
    if (!isServerConnected())
        return failure(networkIsLost);

    // departuresThen is taken when the request is made, so a reply that arrives after the user has
    // left is reported as a lost network and its messages are not handed on.
    const auto onReply = [=, this, departuresThen = departures](const std::optional<im2::QueryBoxResponse>& reply) {
        if (departures != departuresThen)
            return failure(networkIsLost);
        if (!reply)
            return failure(invalidResponse);
        if (reply->code() != successCode)
            return failure("fail to pull box msg");
        const QList<QueryMsgData> messages = messagesOf(*reply);
        // With no success callback nobody has kept the messages, so the version stays.
        const bool isKept = success && success(messages);
        // Departures are checked a second time because success itself may have made the user
        // leave, and advanceVersion writes under the current user's key.
        if (departures == departuresThen && isKept && IMSettings::current().canStoreMessages)
            advanceVersion(messages);
    };
    post<im2::QueryBoxResponse>(msgBoxUrl + "/msg_box/queryBoxPb", formData,
                                IMMessages::createQueryBoxRequest(identity.userId, query), &requests, onReply);
}

void IMServerCommunicator::deleteMessages(const QStringList& msgIds, IMSuccess success, IMTextFailure failure)
{
    if (!isServerConnected())
        return failure(networkIsLost);

    im2::DeleteByMsgIdRequest request;
    for (const QString& msgId : msgIds)
        request.add_msgids(msgId.toStdString());
    // A missing reply gives a fixed text, while a refusal passes on the server's own.
    const auto onReply = [=](const std::optional<im2::DeleteByMsgIdResponse>& reply) {
        if (!reply)
            failure(invalidResponse);
        else if (reply->code() != successCode)
            failure(QString::fromStdString(reply->msg()));
        else
            success();
    };
    post<im2::DeleteByMsgIdResponse>(msgBoxUrl + "/msg_box/deleteByMsgIds", formData, request, &requests, onReply);
}

// Expects a server on the same machine. Any answer that parses as an IMMessage counts as true; its
// content is not looked at.
void IMServerCommunicator::testHttpPb(Callback<bool> done)
{
    im2::IMMessage message;
    message.set_msgtype(im2::CHAT);
    message.set_sender("client");
    message.set_msgcontent("test from client");
    post<im2::IMMessage>("http://127.0.0.1:8081/im2/testHttpPb", formData, message, &requests,
                         [done](const std::optional<im2::IMMessage>& answer) { done(answer.has_value()); });
}
