#include "support/HostileReplies.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

constexpr qint64 chunkBytes = 64 * 1024;

QByteArray head(const QByteArray& length)
{
    QByteArray text = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n";
    if (!length.isEmpty())
        text += "Content-Length: " + length + "\r\n";
    return text + "\r\n";
}

/// `{"code":0,"msg":"","data":[{"a":1},...]}` of about the size.
QByteArray largeJson(qint64 size)
{
    const QByteArray item = R"({"a":1},)";
    QByteArray body = R"({"code":0,"msg":"","data":[)";
    body += item.repeated(std::max<qint64>(1, size / item.size()));
    body.chop(1);
    return body + "]}";
}

} // namespace

HostileReplyServer::HostileReplyServer(Shape shape, qint64 bytes)
    : shape(shape)
    , bytes(bytes)
    , context(new QObject)
{
    context->moveToThread(&thread);
    thread.start();
    QMetaObject::invokeMethod(
        context, [this] { serve(); }, Qt::BlockingQueuedConnection);
}

HostileReplyServer::~HostileReplyServer()
{
    QMetaObject::invokeMethod(
        context, [this] { delete server; }, Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
    delete context;
}

QString HostileReplyServer::url() const
{
    return QString("http://127.0.0.1:%1/v1/hostile").arg(port);
}

void HostileReplyServer::serve()
{
    server = new QTcpServer;
    server->listen(QHostAddress::LocalHost);
    port = server->serverPort();
    QObject::connect(server, &QTcpServer::newConnection, server, [this] {
        while (QTcpSocket* socket = server->nextPendingConnection()) {
            ++connections;
            ++open;
            QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
                --open;
                socket->deleteLater();
            });
            const auto write = [this, socket](const QByteArray& data) {
                if (socket->state() == QAbstractSocket::ConnectedState)
                    written += socket->write(data);
            };
            // Answers once the request's head has come; what the request says does not matter.
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, write] {
                if (!socket->readAll().contains("\r\n\r\n") || socket->property("answered").toBool())
                    return;
                socket->setProperty("answered", true);
                const QByteArray filler = QByteArray(R"({"a":1},)").repeated(chunkBytes / 8);
                switch (shape) {
                case Shape::Announced:
                case Shape::Endless: {
                    write(head(shape == Shape::Announced ? "314572800" : "") + R"({"code":0,"data":[)");
                    const auto more = [socket, write, filler] {
                        if (socket->bytesToWrite() < 4 * chunkBytes)
                            write(filler);
                    };
                    // A chunk each millisecond, 64 MB a second: faster than most lines, but as a line delivers, not
                    // at the speed of memory. A writer on the same machine that outruns the reader keeps Qt's
                    // connection thread reading in one loop, so that it takes no other work until the writer pauses.
                    auto* pace = new QTimer(socket);
                    QObject::connect(pace, &QTimer::timeout, socket, more);
                    pace->start(1);
                    more();
                    break;
                }
                case Shape::Trickling: {
                    write(head("1000000"));
                    auto* timer = new QTimer(socket);
                    QObject::connect(timer, &QTimer::timeout, socket, [write] { write(" "); });
                    timer->start(100);
                    break;
                }
                case Shape::Large: {
                    const QByteArray body = largeJson(bytes);
                    write(head(QByteArray::number(body.size())) + body);
                    break;
                }
                }
            });
        }
    });
}
