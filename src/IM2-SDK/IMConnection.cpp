/*
 * Carries messages over one socket and keeps each awaited one in a table under its id until an
 * answer completes it. Sending picks the first state from type and qos, writes, and starts a
 * timer; bytes that come in are decoded, parsed and matched by id, and the state decides what an
 * answer means. A timer that runs out writes the message again or gives up. Pings run beside the
 * table in a loop of interval, write and pong. An ending is only announced by a signal; the
 * receiver has to call close, which empties the table.
 */
#include "IM2-SDK/IMConnection.h"

#include "IM2-SDK/IMSettings.h"
#include "IM2-SDK/wire/PbEncoder.h"

using enum TravelState;

namespace {

constexpr int invalidCookie = -1;

// A qos of 1 waits for ACK, 2 for REC and any other value for nothing, so a CHAT with qos 2 starts
// in ContentAwaitsRec and one with qos 0 in Unawaited.
TravelState firstStateOf(const im2::IMMessage& message)
{
    const auto byQos = [&](TravelState awaitsAck, TravelState awaitsRec) {
        return message.qos() == 1 ? awaitsAck : message.qos() == 2 ? awaitsRec : Unawaited;
    };
    switch (message.msgtype()) {
    case im2::CONN:
        return byQos(ConnAwaitsAck, ConnAwaitsRec);
    case im2::DISCONN:
        return byQos(DisconnAwaitsAck, DisconnAwaitsRec);
    default:
        return byQos(ContentAwaitsAck, ContentAwaitsRec);
    }
}

// A state that already awaits COMP stays as it is, so a repeated REC just has the REL written
// again.
TravelState stateAfterRec(TravelState state)
{
    switch (state) {
    case ConnAwaitsRec:
    case ConnAwaitsComp:
        return ConnAwaitsComp;
    case DisconnAwaitsRec:
    case DisconnAwaitsComp:
        return DisconnAwaitsComp;
    default:
        return ContentAwaitsComp;
    }
}

IMSettings::Patience patienceWith(const TravelMessage& travel)
{
    const IMSettings settings = IMSettings::current();
    if (travel.isConn())
        return settings.connect;
    // A DISCONN is given a timeout alone, since onTimeUp ends it at the first one without looking
    // at the retries.
    if (travel.isDisconn())
        return {.timeout = settings.disconnectTimeout};
    return travel.isContent() ? settings.content : settings.ping;
}

} // namespace

IMConnection::IMConnection(const im2::IMMessage& ping)
    : pingTrMsg{.travelState = PingAwaitsPong, .msg = ping}
{
    connect(&socket, &QTcpSocket::connected, this, [this] {
        openTimer.stop();
        emit opened();
    });
    connect(&socket, &QTcpSocket::readyRead, this, &IMConnection::read);
    // Queued, so that a failing write does not end the connection in the middle of a step.
    connect(
        &socket, &QTcpSocket::errorOccurred, this, [this] { emit ended(IMEnding::SocketError); }, Qt::QueuedConnection);
}

void IMConnection::open(const QString& host, quint16 port)
{
    openTimer.start(IMSettings::current().tcpConnectTimeout, [this] { emit ended(IMEnding::SocketError); });
    socket.connectToHost(host, port);
}

void IMConnection::send(const im2::IMMessage& message, IMSuccess success, IMFailure failure)
{
    const TravelState state = firstStateOf(message);
    // Nothing will answer, so the message gets no entry in the table, and neither callback is kept
    // or run.
    if (state == Unawaited)
        return write(message);

    const auto travel = std::make_shared<TravelMessage>();
    travel->travelState = state;
    travel->msg = message;
    travel->sendMsgSuccessBlock = std::move(success);
    travel->sendMsgFailureBlock = std::move(failure);
    // A message under an id already in flight takes the place of the earlier one, since answers
    // are matched by id alone. The earlier one fails last, when the new one is in the table and
    // its timer is running.
    const auto superseded = std::exchange(msgTravelDict[message.msgid()], travel);
    writeAndAwait(*travel);
    if (superseded)
        superseded->fail();
}

void IMConnection::startPingTimer()
{
    pingTimer.start(IMSettings::current().pingInterval, [this] { onPingTimeup(); });
}

void IMConnection::invalidateAllTimers()
{
    openTimer.stop();
    pingTimer.stop();
    pingTrMsg.timer.stop();
    for (const auto& [msgId, travel] : msgTravelDict)
        travel->timer.stop();
}

// Signals are blocked first, so that an error still queued or raised by the abort does not reach
// the receiver as another ending. The flush has to come before the abort, which discards unwritten
// bytes: it gives a DISCONN just written with qos 0 its chance to go out.
IMConnection::TravelTable IMConnection::close()
{
    blockSignals(true);
    invalidateAllTimers();
    socket.flush();
    socket.abort();
    // A callback may close the connection from within the loop of read, which then goes on with an
    // empty decoder instead of the bytes that were left.
    pbDecoder = {};
    return std::exchange(msgTravelDict, {});
}

void IMConnection::write(const im2::IMMessage& message)
{
    // While the socket is not open the message is dropped silently, but writeAndAwait starts the
    // timer all the same, so a later try can still write it.
    if (isOpen())
        socket.write(PbEncoder::encodeData(im2::serialized(message)));
}

void IMConnection::read()
{
    pbDecoder.appendData(socket.readAll());
    while (const auto body = pbDecoder.nextMsgData())
        processMsg(*body);
    if (pbDecoder.isMalformed())
        onInvalidServiceDisconnect();
}

void IMConnection::processMsg(const QByteArray& body)
{
    const auto message = im2::parseMsg<im2::IMMessage>(body);
    if (!message)
        return onInvalidServiceDisconnect();

    switch (message->msgtype()) {
    case im2::ACTIVE:
        return emit messagesWaiting();
    case im2::PONG:
        return onPongMsgRecv(*message);
    case im2::LOGOUT:
        return emit ended(IMEnding::KickedOff);
    default:
        break;
    }

    // An id that is not in the table is ignored, such as that of a second ACK for a message the
    // first one completed.
    if (!msgTravelDict.contains(message->msgid()))
        return;
    // Shared, since a callback may close the connection and with that empty the table.
    const std::shared_ptr<TravelMessage> travel = msgTravelDict.at(message->msgid());
    switch (message->msgtype()) {
    case im2::ACK:
        return onACKMsgRecv(*travel);
    case im2::REC:
        return onRECMsgRecv(*travel);
    case im2::COMP:
        return onCompMsgRecv(*travel);
    case im2::ERROR:
        return onErrorMsgRecv(*travel, message->errorcode());
    default:
        break;
    }
}

void IMConnection::onACKMsgRecv(TravelMessage& travel)
{
    travel.timer.stop();
    if (travel.travelState == ConnAwaitsAck || travel.travelState == DisconnAwaitsAck ||
        travel.travelState == ContentAwaitsAck)
        complete(travel);
}

// The entry itself turns into the REL of its exchange. It keeps its id and loses its content, so
// from now on a timeout repeats the REL and not the original message.
void IMConnection::onRECMsgRecv(TravelMessage& travel)
{
    travel.msg.set_msgtype(im2::REL);
    travel.msg.set_msgcontent("");
    travel.travelState = stateAfterRec(travel.travelState);
    writeAndAwait(travel);
}

void IMConnection::onCompMsgRecv(TravelMessage& travel)
{
    travel.timer.stop();
    if (travel.isContent() || travel.travelState == ConnAwaitsComp || travel.travelState == DisconnAwaitsComp)
        complete(travel);
    else
        msgTravelDict.erase(travel.msg.msgid());
}

// An error that answers any awaited message ends the whole connection, even if that was a single
// content message. The code -1 means a bad cookie only while the CONN awaits its first answer; for
// a CHAT it gives Closed.
void IMConnection::onErrorMsgRecv(const TravelMessage& travel, int errorCode)
{
    const bool answersConn = travel.travelState == ConnAwaitsAck || travel.travelState == ConnAwaitsRec;
    emit ended(answersConn && errorCode == invalidCookie ? IMEnding::CookieInvalid : IMEnding::Closed);
}

// Only a pong with the id of the ping counts. The next interval starts here, so it is measured
// from the pong and not from the ping.
void IMConnection::onPongMsgRecv(const im2::IMMessage& pong)
{
    if (pong.msgid() != pingTrMsg.msg.msgid())
        return;
    pingTrMsg.timer.stop();
    startPingTimer();
}

// The entry is erased before anyone is told, so a callback can send under the same id again. The
// reference outlives the erasure because processMsg holds a shared pointer to the message.
void IMConnection::complete(const TravelMessage& travel)
{
    msgTravelDict.erase(travel.msg.msgid());
    if (travel.isConn())
        emit established();
    else if (travel.isDisconn())
        emit ended(IMEnding::Closed);
    else
        travel.sendMsgSuccessBlock();
}

void IMConnection::writeAndAwait(TravelMessage& travel)
{
    write(travel.msg);
    travel.timer.start(patienceWith(travel).timeout, [this, &travel] { onTimeUp(travel); });
}

// For a ping, whose count starts at 0, a retry of 1 lets the counts 0 and 1 pass: it is written
// three times in all, and the third timeout ends the connection as InvalidService.
void IMConnection::onTimeUp(TravelMessage& travel)
{
    if (travel.isDisconn()) {
        emit ended(IMEnding::Closed);
    } else if (travel.tryCount <= patienceWith(travel).retry) {
        ++travel.tryCount;
        writeAndAwait(travel);
    } else if (travel.isContent()) {
        travel.fail();
    } else if (travel.isConn()) {
        emit ended(IMEnding::ConnUnanswered);
    } else {
        onInvalidServiceDisconnect();
    }
}

void IMConnection::onInvalidServiceDisconnect()
{
    emit ended(IMEnding::InvalidService);
}

void IMConnection::onPingTimeup()
{
    // The same ping object serves every round, so its count has to start afresh, or earlier
    // repeats would use up the tries of this one.
    pingTrMsg.tryCount = 0;
    writeAndAwait(pingTrMsg);
}
