/*
 * Connects the shared messaging client and turns the messages it brings into notices in the open
 * child's database. Messages come from a pull or as a list handed to filterMessageWithArray; both
 * ways lead through recordAll, which drops those for another device and passes the rest to
 * recordMsgContent within one transaction. The versions stored there decide where the next pull
 * starts.
 */
#include "app/KWIMService.h"

#include "IM2-SDK/IMSettings.h"
#include "app/AuthorizationCenter.h"
#include "app/KWAPNSManager.h"
#include "app/KWEnvManager.h"
#include "app/KWNotice.h"

namespace KWIMService {
namespace {

constexpr auto webPageMode = "0";
constexpr int otherKindOfDevice = 1;

/// The account centre keeps no database open but the signed-in account's own.
bool canStoreNotices()
{
    return AuthorizationCenter::defaultCenter().account() && !FMDatabaseManager::path().isEmpty();
}

IMSettings settings()
{
    using std::chrono::seconds;
    const KWEnvManager& env = KWEnvManager::sharedInstance();
    return {.nameServiceUrl = env.NAME_SERVICE_URL,
            .tcpConnectTimeout = seconds(env.TCP_CONN_TIMEOUT),
            .connect = {seconds(env.IM_CONN_TIMEOUT), env.CONNECT_RETRY},
            .disconnectTimeout = seconds(env.IM_DISCONN_TIMEOUT),
            .content = {seconds(env.CONTENT_TIMEOUT), env.CONTENT_RETRY},
            .pingInterval = seconds(env.PING_INTERVAL),
            .ping = {seconds(env.PING_TIMEOUT), env.PING_RETRY},
            .objectStore = {env.objectStoreBucket, env.objectStoreDomain, env.objectStoreAccessKeyId,
                            env.objectStoreSecretKey},
            .canStoreMessages = canStoreNotices()};
}

bool isForThisDevice(const QueryMsgData& message)
{
    if (message.extend.isEmpty())
        return true;
    const Json extend = Json::parse(message.extend.toUtf8());
    // Text that is no JSON object rules the message out. In an object only the number 1 does:
    // {"accept_device": 1} is dropped, {"accept_device": 2} passes.
    return extend.isObject() && extend["accept_device"].value() != otherKindOfDevice;
}

/// False when no database is open or a write failed; then none is stored.
bool recordAll(const QList<QueryMsgData>& messages)
{
    return canStoreNotices() && FMDatabaseManager::inTransaction([&] {
               // Of two storable messages with the same id, the later in the list is stored and
               // the earlier is then skipped as a duplicate.
               for (auto message = messages.rbegin(); message != messages.rend(); ++message) {
                   if (isForThisDevice(*message))
                       recordMsgContent(*message);
               }
           });
}

} // namespace

IMServerCommunicator& client()
{
    // Hands over the function, not its result: canStoreNotices depends on the account and the open
    // database, which can change during the run.
    IMSettings::setSource(settings);
    return IMServerCommunicator::sharedInstance();
}

void imConnect()
{
    client().connect(KWAPNSManager::sharedInstance().currentToken(), KWEnvManager::sharedInstance().imConnectCookie, 2,
                     {}, {});
}

void disconnectIM()
{
    client().disconnectSocket();
}

void pullHistoryMessageWithSuccessBlock(IMSuccess success, Callback<> failure)
{
    // The version is this child's: what comes after it would leave a gap in another child's database.
    const auto store = [=, database = FMDatabaseManager::path()](const QList<QueryMsgData>& messages) {
        // Compared when the reply arrives: after a switch to another child nothing is written and
        // failure runs.
        const bool isStored = database == FMDatabaseManager::path() && recordAll(messages);
        isStored ? success() : failure();
        // With a database in memory, success has run although this answers false.
        return isStored && FMDatabaseManager::keepsWrites();
    };
    client().pullMessage({.fromVersion = KWNotice::pullVersion(), .toVersion = "", .boxType = "NOTICE"}, store,
                         failure);
}

bool filterMessageWithArray(const QList<QueryMsgData>& messages, bool* stored)
{
    // Notices that only memory holds are shown, but are not kept: the version stays, and the next run brings them.
    const bool isStored = recordAll(messages);
    if (stored)
        *stored = isStored && FMDatabaseManager::keepsWrites();
    // Looks at the device alone, so it is true even when recordAll failed or stored nothing new.
    return std::ranges::any_of(messages, isForThisDevice);
}

void recordMsgContent(const QueryMsgData& message)
{
    KWNotice notice = KWNotice::fromJson(Json::parse(message.msgContent.toUtf8()));
    if (notice.mode != webPageMode || !canStoreNotices())
        return;
    // A stored notice keeps its row, and with it its isRead flag. A message without an id skips
    // this check.
    if (!message.msgId.isEmpty() && KWNotice::count("where noticeId = ?", {message.msgId}) > 0)
        return;

    // Set after parsing, so that the message's own id and version replace any that the content
    // brought.
    notice.noticeId = message.msgId;
    notice.version = message.version;
    notice.isRead = false;
    notice.url = notice.data;
    notice.insertOrReplace();
}

} // namespace KWIMService
