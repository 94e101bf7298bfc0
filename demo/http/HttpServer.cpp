/*
 * Accepts local connections, collects bytes until a request is whole, and hands it to the handler
 * with a Responder that may answer at once or later. Both ways of answering end in the same step,
 * which writes the bytes and closes the connection.
 */
#include "demo/http/HttpServer.h"

namespace demo {

Responder::Responder(QTcpSocket* socket, bool sendsBody)
    : socket(socket)
    , sendsBody(sendsBody)
{
}

void Responder::send(const Response& response) const
{
    QMap<QByteArray, QByteArray> headers = response.headers;
    headers.insert("Connection", "close");
    // Set after copying the response's headers, so these values win. The length is that of the
    // full body even when a HEAD request gets none.
    headers.insert("Content-Length", QByteArray::number(response.body.size()));
    headers.insert("Content-Type", response.contentType);

    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + (response.status < 300 ? " OK" : " Not OK");
    for (const auto [name, value] : headers.asKeyValueRange())
        head += "\r\n" + name + ": " + value;
    finishWith(head + "\r\n\r\n" + (sendsBody ? response.body : QByteArray()));
}

void Responder::drop() const
{
    finishWith("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n{");
}

void Responder::finishWith(const QByteArray& bytes) const
{
    // The pointer becomes null once the socket is deleted. A second answer to the same request
    // stops here too, because closing has already begun.
    if (!socket || socket->state() != QTcpSocket::ConnectedState)
        return;
    socket->write(bytes);
    // Qt sends what is still waiting to be written before it closes.
    socket->disconnectFromHost();
}

HttpServer::HttpServer(quint16 port, Handler handler)
    : handler(std::move(handler))
{
    connect(this, &QTcpServer::newConnection, this, [this] {
        while (hasPendingConnections())
            accept(nextPendingConnection());
    });
    listen(QHostAddress::LocalHost, port);
}

void HttpServer::accept(QTcpSocket* socket)
{
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // The buffer lives in this connection's own lambda and grows from one signal to the next.
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, bytes = QByteArray()]() mutable {
        bytes += socket->readAll();
        if (const auto request = Request::parse(bytes)) {
            bytes.clear();
            handler(*request, Responder(socket, request->method != "HEAD"));
        }
    });
}

} // namespace demo
