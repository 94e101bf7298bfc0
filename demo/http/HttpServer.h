#pragma once

#include "demo/http/Request.h"
#include "demo/http/Response.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

namespace demo {

/// The way back to one request's sender. It may be kept; it does nothing once the sender has gone.
class Responder {
public:
    Responder(QTcpSocket* socket, bool sendsBody);

    void send(const Response& response) const;
    /// Breaks off after the reply has begun: a client repeats a request that was met with silence.
    void drop() const;

private:
    void finishWith(const QByteArray& bytes) const;

    QPointer<QTcpSocket> socket;
    bool sendsBody;
};

/// HTTP/1.1 on loopback, one request to a connection, with the reply sent whenever the handler likes.
class HttpServer : public QTcpServer {
public:
    using Handler = std::function<void(const Request&, const Responder&)>;

    HttpServer(quint16 port, Handler handler);

private:
    void accept(QTcpSocket* socket);

    Handler handler;
};

} // namespace demo
