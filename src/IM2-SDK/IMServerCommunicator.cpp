/*
 * Takes the client from idle through the lookups and the CONN to connected and back, with a new
 * IMConnection for each round. The connection reports by signals; onEnded decides who hears of an
 * ending, and refreshAttributes returns everything to idle. The state is Connected only while a
 * connection exists, which is why send may use the pointer after that check. Callbacks may call
 * back into this object, so the connect callbacks are taken out of their members before they run,
 * and the steps that follow them check that the connection is still the same.
 */
#include "IM2-SDK/IMServerCommunicator.h"

#include "IM2-SDK/IMConnection.h"
#include "IM2-SDK/IMMessages.h"
#include "IM2-SDK/IMSettings.h"
#include "IM2-SDK/NetworkUtils.h"
#include "platform/LaunchHold.h"
#include "platform/NotificationCenter.h"
#include "platform/Uuid.h"

namespace {

// Counted in the UTF-16 units of QString: 5000 pass and 5001 are refused, and most emoji count as
// two.
constexpr int longestContent = 5000;

struct IpPort {
    QString host;
    quint16 port;
};

// Needs at least two parts, none of them blank: "host: 8080 " gives host and 8080, while "host:"
// gives nothing. A port that is not a number becomes 0, which openConnection turns away.
std::optional<IpPort> getValidIpPort(const QString& address)
{
    QStringList parts = address.split(':');
    for (QString& part : parts)
        part = part.trimmed();
    if (parts.size() < 2 || parts.contains(QString()))
        return std::nullopt;
    return IpPort{parts[0], quint16(std::strtol(parts[1].toUtf8(), nullptr, 10))};
}

} // namespace

IMServerCommunicator& IMServerCommunicator::sharedInstance()
{
    // Never destroyed: its socket must not be closed after the application object has gone.
    static auto* instance = new IMServerCommunicator;
    return *instance;
}

// Both are defined here because the header only declares IMConnection, and a unique_ptr needs the
// complete type to destroy it.
IMServerCommunicator::IMServerCommunicator() = default;
IMServerCommunicator::~IMServerCommunicator() = default;

void IMServerCommunicator::setUser(const QString& userName, const QString& userId, const QString& deviceId)
{
    // The old connection is dropped while the identity is still that of the old user, so messages
    // that fail on the way out do so before the new one is in place. The same id again keeps the
    // connection and only renews the names.
    if (userId != identity.userId) {
        disconnectSocket();
        identity.pingMsgId = uuid::create();
    }
    identity.userName = userName;
    identity.userId = userId;
    identity.deviceId = deviceId;
}

void IMServerCommunicator::connect(const QString& iOSToken, const QString& cookie, int qos, IMSuccess success,
                                   IMFailure failure)
{
    // Stored before the state is checked, so a connect under way uses the new values when it
    // composes its CONN. The callbacks replaced here are dropped without being run.
    identity.iOSToken = iOSToken;
    identity.cookie = cookie;
    connectQos = qos;
    connectSuccessBlock = std::move(success);
    connectFailureBlock = std::move(failure);
    if (m_connectState != ConnectState::Idle)
        return;
    if (identity.userId.isEmpty())
        return failToConnect(-5, "fail to connect to basic service");

    m_connectState = ConnectState::Connecting;
    nameServiceUrl = IMSettings::current().nameServiceUrl;
    // The lookups are tied to this object, so resetting it in refreshAttributes abandons them.
    connectionRequests = std::make_unique<QObject>();
    launchHold::whenReleased(connectionRequests.get(), [this] { lookUpServices(); });
}

bool IMServerCommunicator::isAtRest() const
{
    return m_connectState != ConnectState::Connecting && !isActiveDisconnect && NetworkUtils::isIdle();
}

bool IMServerCommunicator::send(const ChatMsgData& content, int qos, IMSuccess success, IMFailure failure)
{
    // A refusal runs the failure callback before send returns false, so the caller hears of it
    // twice, in both ways.
    const auto refuse = [&](int code, const QString& message) {
        failure(code, message);
        return false;
    };
    if (!isServerConnected())
        return refuse(-5, networkIsLost);
    if (content.msgContent.size() > longestContent)
        return refuse(-2, "发送内容过长");
    if (content.msgId.isEmpty())
        return refuse(-3, "no msg id provided");
    const auto message = IMMessages::composeMsg(identity, content, qos);
    if (!message)
        return refuse(-7, "fail to compose msg");

    connection->send(*message, std::move(success), std::move(failure));
    return true;
}

void IMServerCommunicator::disconnect(int qos, IMSuccess success)
{
    isActiveDisconnect = true;
    disconnectSuccessBlock = std::move(success);
    if (!connection || !connection->isOpen())
        return onEnded(IMEnding::Closed);

    // A CONN still unanswered counts as connected from here on, so a socket error while leaving is
    // not reported as a failed connect. The timers must stop before the DISCONN is sent, because
    // sending starts the one that limits the wait for its answer.
    m_connectState = ConnectState::Connected;
    connection->invalidateAllTimers();
    informServerAboutDisconnect(qos);
}

void IMServerCommunicator::informServerAboutDisconnect(int qos)
{
    connection->send(IMMessages::disconn(identity, qos));
    // With qos 0 the connection keeps no entry for the DISCONN and will not signal an ending for
    // it, so the ending is made here.
    if (qos == 0)
        onEnded(IMEnding::Closed);
}

void IMServerCommunicator::disconnectSocket()
{
    // Counted before the reset, so that the callbacks of failing messages already run under the
    // new count.
    ++departures;
    refreshAttributes();
}

void IMServerCommunicator::addObserver(IMMessageDelegate* observer)
{
    if (!observerArray.contains(observer))
        observerArray.append(observer);
}

void IMServerCommunicator::getServiceValue(const Fields& params, QObject* context,
                                           std::function<void(const Json&)> done)
{
    NetworkUtils::syncGet(nameServiceUrl + "/nameservice/getAddrByName", params, {}, context,
                          [done](const Json& reply) { done(reply["code"].integer() == 1 ? reply["data"] : Json()); });
}

// The lookups run one after another, each started by the answer to the one before. A refused one
// only yields a null value and does not stop the chain; openConnection checks all three results at
// the end.
void IMServerCommunicator::lookUpServices()
{
    QObject* context = connectionRequests.get();
    getServiceValue({{"name", "Addressbook"}}, context, [=, this](const Json& addressbook) {
        addressbookUrl = addressbook.text();
        getServiceValue({{"name", "Msgbox"}}, context, [=, this](const Json& msgBox) {
            msgBoxUrl = msgBox.text();
            getServiceValue({{"name", "CMSlave"}, {"userId", identity.userId}}, context,
                            [this](const Json& cmslave) { openConnection(cmslave.text()); });
        });
    });
}

void IMServerCommunicator::openConnection(const QString& cmslaveAddress)
{
    if (addressbookUrl.isEmpty() || msgBoxUrl.isEmpty() || cmslaveAddress.isEmpty())
        return failToConnect(-5, "fail to connect to basic service");
    const auto cmslave = getValidIpPort(cmslaveAddress);
    if (!cmslave)
        return failToConnect(-6, "fail to get to cmslave service");
    if (cmslave->port == 0)
        return failToConnect(-5, "fail to connect to cm slave");

    connection = std::make_unique<IMConnection>(IMMessages::ping(identity));
    IMConnection* source = connection.get();
    // The handlers are joined before the connection opens, so no signal is missed. They may use
    // the member instead of source, because close blocks the signals before the member is let go.
    QObject::connect(source, &IMConnection::opened,
                     [this] { connection->send(IMMessages::conn(identity, connectQos)); });
    QObject::connect(source, &IMConnection::established, [this] { onEstablished(); });
    QObject::connect(source, &IMConnection::messagesWaiting, [this] { syncMessages(); });
    QObject::connect(source, &IMConnection::ended, [this](IMEnding ending) { onEnded(ending); });
    connection->open(cmslave->host, cmslave->port);
}

// The state is idle and the member empty before the callback runs, so the callback can start a new
// connect, whose own callbacks then stay in place.
void IMServerCommunicator::failToConnect(int code, const QString& message)
{
    m_connectState = ConnectState::Idle;
    std::exchange(connectFailureBlock, {})(code, message);
}

void IMServerCommunicator::onEstablished()
{
    // Remembered for comparison only. A connection that the callback closes is deleted later and
    // not at once, so a new one cannot have the same address.
    const IMConnection* established = connection.get();
    m_connectState = ConnectState::Connected;
    std::exchange(connectSuccessBlock, {})();
    // The callback may have begun to leave again.
    if (connection.get() != established || isActiveDisconnect)
        return;
    connection->startPingTimer();
    syncMessages();
}

void IMServerCommunicator::onEnded(IMEnding ending)
{
    using enum IMEnding;
    // Both are taken before any callback runs, since a callback may leave or connect again. In
    // that case the reset has been done, and going on would tear down the new connection.
    const IMConnection* ended = connection.get();
    const bool wasConnected = isServerConnected();

    if (ending == CookieInvalid)
        std::exchange(connectFailureBlock, {})(-1, "cookie invalid");
    else if (ending == ConnUnanswered)
        std::exchange(connectFailureBlock, {})(-5, "connect failed");
    else if (ending == SocketError && !wasConnected)
        std::exchange(connectFailureBlock, {})(-6, "fail to connect to server");
    if (connection.get() != ended)
        return;

    // A leave that is cut short by a socket error or an invalid service does not count as asked
    // for: it posts the disconnect notification and its success callback never runs.
    const bool wasAskedFor = isActiveDisconnect && ending != SocketError && ending != InvalidService;
    const IMSuccess disconnectSuccess = disconnectSuccessBlock;
    // The reset clears the callback members, hence the copy above, and it comes before the news,
    // so that whoever hears it can connect again at once.
    refreshAttributes();

    if (wasAskedFor)
        disconnectSuccess();
    else if (ending == KickedOff)
        NotificationCenter::post(IM2_USER_KICKOFF_NOTIFICATION);
    else if (wasConnected || ending == InvalidService)
        NotificationCenter::post(IM2_DISCONNECT_NOTIFICATION);
}

// The connect and disconnect callbacks are dropped here without being run, so a caller that owes
// one an answer has to take it out first. Messages in flight fail last, from a local table: their
// callbacks may connect or send anew, and a reset after that would wipe out what they began.
void IMServerCommunicator::refreshAttributes()
{
    IMConnection::TravelTable inFlight;
    if (connection) {
        inFlight = connection->close();
        // This may be running inside one of its signals.
        connection.release()->deleteLater();
    }
    connectionRequests.reset();
    m_connectState = ConnectState::Idle;
    syncState = SyncState::Idle;
    connectSuccessBlock = {};
    connectFailureBlock = {};
    isActiveDisconnect = false;
    disconnectSuccessBlock = {};
    msgBoxUrl.clear();
    addressbookUrl.clear();
    clearObservers();

    for (const auto& [msgId, travel] : inFlight)
        travel->fail();
}
