/*
 * Decodes what each socket sends, answers it on the same socket and puts content messages into the
 * box. Every connection has its own decoder and user id in the client map, and a socket counts as
 * connected only while it has an entry there. Until a CONN with the right cookie has set the user
 * id, the reply to anything is an ERROR. Connected receivers are sent a bare ACTIVE, not the
 * content itself.
 */
#include "demo/messaging/MessagingServer.h"

#include "IM2-SDK/wire/PbEncoder.h"
#include "demo/DemoService.h"
#include "demo/messaging/Notices.h"
#include "platform/Clock.h"

namespace demo {
namespace {

constexpr int invalidCookie = -1;

// An empty id or a zero code leaves its field unset, so frame(im2::ACTIVE) carries nothing but the
// type.
QByteArray frame(im2::MsgType type, const std::string& msgId = {}, int errorCode = 0)
{
    im2::IMMessage message;
    message.set_msgtype(type);
    if (!msgId.empty())
        message.set_msgid(msgId);
    if (errorCode != 0)
        message.set_errorcode(errorCode);
    return PbEncoder::encodeData(im2::serialized(message));
}

// The sender is passed in because it comes from the connection's CONN, not from the message's own
// sender field. The time is likewise the server's.
im2::MsgData storedForm(const im2::IMMessage& message, const std::string& sender)
{
    im2::MsgData stored;
    stored.set_msgid(message.msgid());
    stored.set_msgtype(im2::MsgType_Name(message.msgtype()));
    stored.set_noticetype(message.noticetype());
    stored.set_msgcontent(message.msgcontent());
    stored.set_sender(sender);
    stored.set_sendername(message.sendername());
    stored.set_groupid(message.groupid());
    stored.set_extend(message.extend());
    stored.set_createtime(std::to_string(Clock::current().now().toMSecsSinceEpoch()));
    *stored.mutable_receivers() = message.receivers();
    *stored.mutable_attachments() = message.attachments();
    return stored;
}

} // namespace

MessagingServer::MessagingServer(DemoService& service)
    : cookie(qEnvironmentVariable("QUILLMARK_IM_COOKIE", "00000000-0000-4000-8000-000000000000"))
    , keepsMessages(service.options().keepsRequests)
{
    addSampleNotices(service, box);
    connect(this, &QTcpServer::newConnection, this, [this] {
        while (hasPendingConnections())
            accept(nextPendingConnection());
    });
    // Without a port argument the system picks a free one, which address() reads back.
    listen(QHostAddress::LocalHost);
}

QString MessagingServer::address() const
{
    return "127.0.0.1:" + QString::number(serverPort());
}

void MessagingServer::deliver(const im2::MsgData& message, const std::string& boxType)
{
    if (!box.add(message, boxType))
        return;
    for (const auto& [socket, client] : clients) {
        // Matching goes by user, so two sockets of one user both get an ACTIVE, and a receiver
        // listed twice still gets one per socket.
        if (std::count(message.receivers().begin(), message.receivers().end(), client.userId) > 0)
            socket->write(frame(im2::ACTIVE));
    }
}

void MessagingServer::send(im2::MsgType type, const std::string& msgId, int errorCode)
{
    sendBytes(frame(type, msgId, errorCode));
}

void MessagingServer::sendBytes(const QByteArray& bytes)
{
    for (const auto& [socket, client] : clients)
        socket->write(bytes);
}

void MessagingServer::dropConnections()
{
    // The map is emptied before the loop, so nothing that happens while a socket closes can
    // disturb the iteration.
    for (const auto& [socket, client] : std::exchange(clients, {}))
        socket->disconnectFromHost();
}

void MessagingServer::accept(QTcpSocket* socket)
{
    clients[socket] = {};
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
    // Queued, because a socket that is still open also says this while the server is being destroyed.
    connect(
        socket, &QTcpSocket::disconnected, this,
        [this, socket] {
            clients.erase(socket);
            socket->deleteLater();
        },
        Qt::QueuedConnection);
}

void MessagingServer::read(QTcpSocket* socket)
{
    // A socket let go by dropConnections can still have bytes to read. Without this check, the
    // lookup below would give it a new entry.
    if (!clients.contains(socket))
        return;
    // The reference holds through the loop, since the disconnect handler that erases the entry is
    // queued.
    PbDecoder& decoder = clients[socket].decoder;
    decoder.appendData(socket->readAll());
    while (const auto body = decoder.nextMsgData()) {
        const auto message = im2::parseMsg<im2::IMMessage>(*body);
        if (!message)
            return socket->abort();
        if (keepsMessages)
            received.append(*message);
        if (answers)
            answer(socket, *message);
    }
    if (decoder.isMalformed())
        socket->abort();
}

void MessagingServer::answer(QTcpSocket* socket, const im2::IMMessage& message)
{
    const auto reply = [&](im2::MsgType type, int errorCode = 0) {
        socket->write(frame(type, message.msgid(), errorCode));
    };
    std::string& userId = clients[socket].userId;
    const im2::MsgType type = message.msgtype();
    // A CONN that matches goes on through the checks below, so it is acknowledged according to its
    // qos like other messages.
    if (type == im2::CONN && message.cookie() == cookie.toStdString())
        userId = message.sender();
    if (userId.empty())
        return reply(im2::ERROR, invalidCookie);

    if (type == im2::PING)
        return reply(im2::PONG);
    if (type == im2::REL)
        return reply(im2::COMP);
    // The range test depends on the order of the enum's values. Delivery comes before the
    // acknowledgement.
    if (im2::CHAT <= type && type <= im2::NOTICE)
        deliver(storedForm(message, userId), message.boxtype());
    if (message.qos() > 0)
        reply(message.qos() == 1 ? im2::ACK : im2::REC);
}

} // namespace demo
