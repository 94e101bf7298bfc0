#pragma once

#include "IM2-SDK/wire/PbDecoder.h"
#include "demo/messaging/MessageBox.h"

#include <QTcpServer>

#include <map>

namespace demo {

class DemoService;

/// The messaging server and its message box, `service.state<MessagingServer>()`. It acknowledges what clients send,
/// puts content into the box and tells the receivers that are connected.
class MessagingServer : public QTcpServer {
public:
    explicit MessagingServer(DemoService& service);

    /// "127.0.0.1:PORT"
    QString address() const;
    /// Stores the message and sends its receivers an ACTIVE.
    void deliver(const im2::MsgData& message, const std::string& boxType);

    MessageBox box;
    /// What a CONN must carry: `QUILLMARK_IM_COOKIE`, or the application's default.
    QString cookie;

    // For tests

    /// While false, messages are only recorded.
    bool answers = true;
    /// Oldest first.
    QList<im2::IMMessage> received;
    int connectionCount() const { return int(clients.size()); }
    /// These three act on every open connection.
    void send(im2::MsgType type, const std::string& msgId = {}, int errorCode = 0);
    void sendBytes(const QByteArray& bytes);
    void dropConnections();

private:
    struct Client {
        PbDecoder decoder;
        /// Empty until a CONN with the right cookie has come.
        std::string userId;
    };

    void accept(QTcpSocket* socket);
    void read(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const im2::IMMessage& message);

    bool keepsMessages;
    std::map<QTcpSocket*, Client> clients;
};

} // namespace demo
