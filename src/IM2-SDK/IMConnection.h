#pragma once

#include "IM2-SDK/IMEnding.h"
#include "IM2-SDK/TravelMessage.h"
#include "IM2-SDK/wire/PbDecoder.h"

#include <QTcpSocket>

#include <map>

/// One TCP connection to the messaging server, with its acknowledgements, repeats and ping. It is never opened a
/// second time, so no byte, timer or message of it can reach the next one.
class IMConnection : public QObject {
    Q_OBJECT

public:
    using TravelTable = std::map<std::string, std::shared_ptr<TravelMessage>>;

    explicit IMConnection(const im2::IMMessage& ping);

    void open(const QString& host, quint16 port);
    bool isOpen() const { return socket.state() == QTcpSocket::ConnectedState; }

    /// Writes a CONN, a DISCONN or content, and sees it through the exchange that its `qos` asks for.
    void send(const im2::IMMessage& message, IMSuccess success = {}, IMFailure failure = {});
    void startPingTimer();
    void invalidateAllTimers();

    /// Closes the socket and hands over what was still in flight. No signal follows.
    TravelTable close();

signals:
    void opened();
    /// The CONN has been acknowledged.
    void established();
    void messagesWaiting();
    /// The receiver is to `close` the connection.
    void ended(IMEnding ending);

private:
    void write(const im2::IMMessage& message);
    void read();
    void processMsg(const QByteArray& body);
    void onACKMsgRecv(TravelMessage& travel);
    void onRECMsgRecv(TravelMessage& travel);
    void onCompMsgRecv(TravelMessage& travel);
    void onErrorMsgRecv(const TravelMessage& travel, int errorCode);
    void onPongMsgRecv(const im2::IMMessage& pong);
    void complete(const TravelMessage& travel);

    void writeAndAwait(TravelMessage& travel);
    void onTimeUp(TravelMessage& travel);
    void onPingTimeup();
    /// For garbage on the socket, or a ping that goes unanswered.
    void onInvalidServiceDisconnect();

    QTcpSocket socket;
    Timer openTimer;
    PbDecoder pbDecoder;
    TravelTable msgTravelDict;
    Timer pingTimer;
    TravelMessage pingTrMsg;
};
