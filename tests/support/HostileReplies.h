#pragma once

#include <QString>
#include <QThread>

#include <atomic>

class QTcpServer;

/// An HTTP server on this machine, on a thread of its own so that its writing costs the window nothing, whose every
/// reply takes one shape that a reply budget has to hold against.
class HostileReplyServer {
public:
    enum class Shape {
        /// Announces far more bytes than any budget and sends them as fast as they are read.
        Announced,
        /// Announces no length and never ends.
        Endless,
        /// Announces a length and sends one byte every tenth of a second, never all of it.
        Trickling,
        /// A whole JSON reply of about `bytes`, an array of many small objects, which costs its parser the most.
        Large,
    };

    explicit HostileReplyServer(Shape shape, qint64 bytes = 0);
    ~HostileReplyServer();
    Q_DISABLE_COPY_MOVE(HostileReplyServer)

    QString url() const;
    /// Whether a connection was made and every one has been closed since.
    bool isDisconnected() const { return connections > 0 && open == 0; }
    /// The bytes written to every connection.
    qint64 sent() const { return written; }

private:
    void serve();

    Shape shape;
    qint64 bytes;
    QThread thread;
    /// Lives on the thread, where the server and its sockets are made.
    QObject* context;
    QTcpServer* server = nullptr;
    quint16 port = 0;
    std::atomic<int> connections = 0;
    std::atomic<int> open = 0;
    std::atomic<qint64> written = 0;
};
