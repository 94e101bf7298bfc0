#pragma once

#include "IM2-SDK/ChatMsgData.h"
#include "IM2-SDK/IMCallback.h"
#include "IM2-SDK/IMEnding.h"
#include "IM2-SDK/IMIdentity.h"
#include "IM2-SDK/IMMessageDelegate.h"
#include "IM2-SDK/MsgRequest.h"
#include "platform/Json.h"

#include <QVariantMap>

#include <memory>

class IMConnection;

inline const QString IM2_DISCONNECT_NOTIFICATION = "IM2_DISCONNECT_NOTIFICATION";
inline const QString IM2_USER_KICKOFF_NOTIFICATION = "IM2_USER_KICKOFF_NOTIFICATION";

/// The messaging client: the connection to the messaging server, and the message box, the attachments and the address
/// book that go with it. A quality of service (`qos`) is 0 for no answer, 1 for ACK and 2 for REC, REL, COMP.
class IMServerCommunicator {
public:
    enum class ConnectState { Idle, Connecting, Connected };
    using Fields = QList<std::pair<QString, QString>>;
    /// Answers whether it has kept the messages.
    using MessagesSuccess = std::function<bool(const QList<QueryMsgData>&)>;
    using ReplySuccess = Callback<const Json&>;

    static IMServerCommunicator& sharedInstance();

    IMServerCommunicator();
    ~IMServerCommunicator();
    Q_DISABLE_COPY_MOVE(IMServerCommunicator)

    // The connection

    /// Another user id first acts as `disconnectSocket`.
    void setUser(const QString& userName, const QString& userId, const QString& deviceId);
    /// Unless the client is idle, it only replaces the values and callbacks of the connect under way.
    void connect(const QString& iOSToken, const QString& cookie, int qos, IMSuccess success, IMFailure failure);
    ConnectState connectState() const { return m_connectState; }
    bool isServerConnected() const { return m_connectState == ConnectState::Connected; }
    /// Whether it is neither connecting nor disconnecting, and waits for no lookup, message box or attachment.
    bool isAtRest() const;
    /// Whether the message was written. With quality of service 0 no callback follows that.
    bool send(const ChatMsgData& content, int qos, IMSuccess success, IMFailure failure);
    /// Tells the server and closes, at the latest when the answer is overdue. The client is idle when `success` runs.
    void disconnect(int qos, IMSuccess success);
    /// For a user who leaves: closes at once, and gives up the connect, disconnect, sync or query under way.
    void disconnectSocket();

    void addObserver(IMMessageDelegate* observer);
    void removeObserver(IMMessageDelegate* observer) { observerArray.removeOne(observer); }
    void clearObservers() { observerArray.clear(); }
    QList<IMMessageDelegate*> getObserverArray() const { return observerArray; }

    // The message box

    /// The highest version that a sync or a query has handed out to this user, and that was kept.
    QString version() const;
    void setVersion(const QString& version);
    /// The version advances past the messages when `success` has kept them.
    void pullMessage(const MsgRequest& query, MessagesSuccess success, IMTextFailure failure);
    void deleteMessages(const QStringList& msgIds, IMSuccess success, IMTextFailure failure);
    /// For development: posts a message to a test server on this machine, and tells whether one came back.
    void testHttpPb(Callback<bool> done = {});

    // Attachments

    /// Needs no connection. `success` is given the id.
    void postAttachment(const QString& attachmentId, const QByteArray& data, Callback<const QString&> success,
                        IMFailure failure);
    /// The extra arguments have the store scale a picture, such as {{"w", "100"}}.
    void downloadAttachment(const QString& attachmentId, const Fields& extraArgs, Callback<const QByteArray&> success,
                            IMFailure failure);

    // The address book. Parameters and replies are the service's own; a request is tried three times.

    void buildGroup(const QVariantMap& params, ReplySuccess success, IMFailure failure);
    void dropGroup(const QVariantMap& params, ReplySuccess success, IMFailure failure);
    void updateGroupName(const QVariantMap& params, ReplySuccess success, IMFailure failure);
    void updateCreator(const QVariantMap& params, ReplySuccess success, IMFailure failure);
    void addPerson(const QVariantMap& params, ReplySuccess success, IMFailure failure);
    void removePerson(const QVariantMap& params, ReplySuccess success, IMFailure failure);
    void setGroupBody(const QVariantMap& params, ReplySuccess success, IMFailure failure);
    void setElementField(const QVariantMap& params, ReplySuccess success, IMFailure failure);
    void queryGroupInfo(const QVariantMap& params, ReplySuccess success, IMFailure failure);
    void queryGroupsByUid(const QVariantMap& params, ReplySuccess success, IMFailure failure);
    void addIndex(const QVariantMap& params, ReplySuccess success, IMFailure failure);
    void deleteIndex(const QVariantMap& params, ReplySuccess success, IMFailure failure);

private:
    enum class Method { Get, Post };
    enum class SyncState { Idle, Running, RunningAndDue };

    static inline const QString networkIsLost = "network is lost";

    /// The "data" of the name service's answer; null unless that is a success.
    void getServiceValue(const Fields& params, QObject* context, std::function<void(const Json&)> done);
    void lookUpServices();
    void openConnection(const QString& cmslaveAddress);
    void failToConnect(int code, const QString& message);
    /// Sends the DISCONN. Without an answer to wait for, the connection closes at once.
    void informServerAboutDisconnect(int qos);
    void onEstablished();
    void onEnded(IMEnding ending);
    void refreshAttributes();

    void syncMessages();
    void finishSync(const QList<QueryMsgData>& messages);
    void advanceVersion(const QList<QueryMsgData>& messages);

    void askAddressBook(Method method, const QString& path, const QVariantMap& params, ReplySuccess success,
                        IMFailure failure);
    /// Sends again at once after a failure; `times` is the attempts made so far, of three.
    static void iterPost(const QString& address, const QVariantMap& params, int times, ReplySuccess success,
                         IMFailure failure);
    static void iterGet(const QString& address, const QVariantMap& dict, int times, ReplySuccess success,
                        IMFailure failure);

    IMIdentity identity;
    /// Counts the times a user has left, so that a late reply can tell that it was meant for an earlier one.
    int departures = 0;
    QString nameServiceUrl;
    int connectQos = 0;
    /// The owner of the requests that outlive a connection.
    QObject requests;

    // All that follows lasts until the connection ends.

    std::unique_ptr<IMConnection> connection;
    /// The owner of the lookups and syncs, which are abandoned with it.
    std::unique_ptr<QObject> connectionRequests;
    ConnectState m_connectState = ConnectState::Idle;
    SyncState syncState = SyncState::Idle;
    IMSuccess connectSuccessBlock;
    IMFailure connectFailureBlock;
    bool isActiveDisconnect = false;
    IMSuccess disconnectSuccessBlock;
    QString msgBoxUrl;
    QString addressbookUrl;
    QList<IMMessageDelegate*> observerArray;
};
