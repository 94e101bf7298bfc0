#include "launch/RunningCopy.h"

#include "platform/Paths.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

constexpr QByteArrayView request = "raise\n";
constexpr QByteArrayView reply = "raised\n";
/// Long enough for a copy that has just taken the folder to build its window and answer.
constexpr auto answerLimit = 5s;
/// A peer that has said nothing by then is let go.
constexpr auto quietLimit = 2s;

/// Whether the other end of the socket runs as this user: nobody else may ask this copy or answer for it.
bool isOwnUser(qintptr descriptor)
{
    struct ucred peer {};
    socklen_t length = sizeof peer;
    return ::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == ::getuid();
}

/// The user's runtime folder when it is a folder of this user's that nobody else may enter.
QString privateFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat found {};
    if (!runtime.startsWith('/') || ::lstat(runtime.constData(), &found) != 0 || !S_ISDIR(found.st_mode) ||
        found.st_uid != ::getuid() || (found.st_mode & 077) != 0)
        return QDir::tempPath();
    return QFile::decodeName(runtime);
}

} // namespace

RunningCopy::RunningCopy(std::function<void()> raise)
    : raise(std::move(raise))
{
    server.setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = serverName();
    if (!server.listen(name) && server.serverError() == QAbstractSocket::AddressInUseError) {
        QLocalServer::removeServer(name);
        server.listen(name);
    }
    if (!server.isListening())
        qWarning("Another start cannot reach this copy at %s: %s", qPrintable(name), qPrintable(server.errorString()));
    connect(&server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server.nextPendingConnection())
            answer(socket);
    });
}

QString RunningCopy::serverName()
{
    const QFileInfo home(paths::home());
    const QString folder = home.canonicalFilePath().isEmpty() ? home.absoluteFilePath() : home.canonicalFilePath();
    const QByteArray digest = QCryptographicHash::hash(QFile::encodeName(folder), QCryptographicHash::Sha256);
    return QString("%1/quillmark-%2-%3").arg(privateFolder(), QString::number(::getuid()), digest.toHex().left(24));
}

void RunningCopy::answer(QLocalSocket* socket)
{
    socket->setParent(this);
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (!isOwnUser(socket->socketDescriptor())) {
        socket->abort();
        return socket->deleteLater();
    }
    socket->setReadBufferSize(request.size());
    QTimer::singleShot(quietLimit, socket, [socket] { socket->abort(); });
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (socket->bytesAvailable() < request.size())
            return;
        if (socket->read(request.size()) == request) {
            raise();
            socket->write(reply.data(), reply.size());
        }
        socket->disconnectFromServer();
    });
}

bool RunningCopy::askToRaise()
{
    const QString name = serverName();
    const QDeadlineTimer deadline(answerLimit);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(name);
        if (!socket.waitForConnected(int(deadline.remainingTime()))) {
            // The copy that holds the folder may not be listening yet.
            QThread::msleep(100);
            continue;
        }
        if (!isOwnUser(socket.socketDescriptor()))
            return false;
        socket.write(request.data(), request.size());
        QByteArray said;
        while (said.size() < reply.size() && socket.waitForReadyRead(int(deadline.remainingTime())))
            said += socket.read(reply.size() - said.size());
        return said == reply;
    }
    return false;
}
