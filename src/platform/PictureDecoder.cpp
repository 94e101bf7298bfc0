#include "platform/PictureDecoder.h"

#include "platform/ImageCodec.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMutex>
#include <QtDebug>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace pictureDecoder {
namespace {

constexpr auto executableName = "quillmark-picture-decoder";

/// What precedes a picture's bytes on the way to the process.
struct Request {
    char format[8] = {};
    quint64 size = 0;
    /// Whether the picture's size is told first, and the pixels sent only as the `Fitting` that answers it asks.
    qint32 isFitted = 0;
};

/// What precedes the pixels on the way back; a width of 0 for no picture.
struct Reply {
    qint32 width = 0;
    qint32 height = 0;
    qint32 format = 0;
    qint64 bytesPerLine = 0;
    double devicePixelRatio = 1;
};

/// How a fitted picture's pixels are made, in answer to its size; a `wanted` of 0 for none.
struct Fitting {
    qint32 wanted = 0;
    qint32 width = 0;
    qint32 height = 0;
    qint32 left = 0;
    qint32 top = 0;
    qint32 partWidth = 0;
    qint32 partHeight = 0;
    double scale = 1;
};

/// Whether the picture that a reply announces is one that may arrive.
bool isSound(const Reply& reply)
{
    const QSize size(reply.width, reply.height);
    return !size.isEmpty() && size.width() <= imageCodec::maxSide && size.height() <= imageCodec::maxSide &&
           qint64(size.width()) * size.height() <= imageCodec::maxPixels && reply.format > QImage::Format_Invalid &&
           reply.format < QImage::NImageFormats;
}

bool sendAll(int socket, const void* data, size_t size)
{
    const auto* at = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t sent = ::send(socket, at, size, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        at += sent;
        size -= size_t(sent);
    }
    return true;
}

/// Whether all of `size` arrived before the deadline; a forever deadline waits as long as the peer lives.
bool receiveAll(int socket, void* data, size_t size, const QDeadlineTimer& deadline)
{
    auto* at = static_cast<char*>(data);
    while (size > 0) {
        pollfd waiting{.fd = socket, .events = POLLIN, .revents = 0};
        const int ready = ::poll(&waiting, 1, deadline.isForever() ? -1 : int(deadline.remainingTime()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        const ssize_t received = ::recv(socket, at, size, 0);
        if (received < 0 && errno == EINTR)
            continue;
        if (received <= 0)
            return false;
        at += received;
        size -= size_t(received);
    }
    return true;
}

/// The process and the socket to it. Kept for the life of the application and never destroyed, since workers may still
/// be inside a decode while the application ends.
class Decoder {
public:
    static Decoder& shared()
    {
        static auto* const decoder = new Decoder;
        return *decoder;
    }

    /// The picture, fitted where `fit` is given; none when it is no picture, and a null one when `fit` wants none.
    std::optional<QImage> decode(const QByteArray& bytes, const QByteArray& format, const imageCodec::Fit* fit)
    {
        const QMutexLocker oneAtATime(&decoding);
        Request request;
        if (format.size() >= qsizetype(sizeof request.format) || !start())
            return std::nullopt;
        std::copy(format.begin(), format.end(), request.format);
        request.size = quint64(bytes.size());
        request.isFitted = fit ? 1 : 0;
        const QDeadlineTimer deadline(pictureDecoder::deadline);
        Reply reply;
        if (!sendAll(socket, &request, sizeof request) || !sendAll(socket, bytes.constData(), size_t(bytes.size())) ||
            !receiveAll(socket, &reply, sizeof reply, deadline)) {
            stop();
            return std::nullopt;
        }
        if (reply.width == 0)
            return std::nullopt;
        if (!isSound(reply)) {
            stop();
            return std::nullopt;
        }
        if (fit) {
            const std::optional<imageCodec::Fitting> made =
                (*fit)(QSize(reply.width, reply.height), reply.devicePixelRatio);
            const Fitting fitting = made ? Fitting{1,
                                                   made->pixels.width(),
                                                   made->pixels.height(),
                                                   made->part.x(),
                                                   made->part.y(),
                                                   made->part.width(),
                                                   made->part.height(),
                                                   made->scale}
                                         : Fitting{};
            if (!sendAll(socket, &fitting, sizeof fitting) ||
                (made && !receiveAll(socket, &reply, sizeof reply, deadline))) {
                stop();
                return std::nullopt;
            }
            if (!made || reply.width == 0)
                return QImage();
            if (!isSound(reply)) {
                stop();
                return std::nullopt;
            }
        }
        QImage picture(QSize(reply.width, reply.height), QImage::Format(reply.format));
        if (picture.isNull() || picture.bytesPerLine() != reply.bytesPerLine ||
            !receiveAll(socket, picture.bits(), size_t(picture.sizeInBytes()), deadline)) {
            stop();
            return std::nullopt;
        }
        picture.setDevicePixelRatio(reply.devicePixelRatio);
        return picture;
    }

    void shutDown()
    {
        const QMutexLocker locked(&state);
        isShutDown = true;
        if (process > 0) {
            ::kill(process, SIGKILL);
            ::waitpid(process, nullptr, 0);
            process = -1;
        }
        // Wakes a decode that waits for the process; it then closes the socket.
        if (socket >= 0)
            ::shutdown(socket, SHUT_RDWR);
    }

private:
    /// Whether the process runs, started now where it was not.
    bool start()
    {
        const QMutexLocker locked(&state);
        if (isShutDown)
            return false;
        if (process > 0)
            return true;
        if (path.isEmpty() && QCoreApplication::instance())
            QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                             [] { pictureDecoder::shutDown(); });
        if (path.isEmpty())
            path =
                QDir::cleanPath(QCoreApplication::applicationDirPath() + "/" QUILLMARK_MODULE_PATH "/" + executableName)
                    .toLocal8Bit();
        int ends[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
            return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
        char* arguments[] = {path.data(), nullptr};
        pid_t started = 0;
        const int failure = posix_spawn(&started, path.constData(), &actions, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[1]);
        if (failure != 0) {
            ::close(ends[0]);
            qWarning("Pictures from the network cannot be shown: %s cannot be started", path.constData());
            return false;
        }
        process = started;
        socket = ends[0];
        return true;
    }

    /// Ends the process after a fault or a decode past the budget; the next picture starts another.
    void stop()
    {
        const QMutexLocker locked(&state);
        if (process > 0) {
            ::kill(process, SIGKILL);
            ::waitpid(process, nullptr, 0);
        }
        if (socket >= 0)
            ::close(socket);
        process = -1;
        socket = -1;
    }

    QMutex decoding;
    /// Guards the process and the socket, which a quit ends while a decode waits for them.
    QMutex state;
    QByteArray path;
    pid_t process = -1;
    int socket = -1;
    bool isShutDown = false;
};

/// Holds each decode to its budget of CPU time: a timer on the process's CPU clock ends it with SIGXCPU, as the
/// limit on the whole process's CPU time, a second later, does where the timer cannot be had.
class CpuBudget {
public:
    CpuBudget()
    {
        sigevent expiry{};
        expiry.sigev_notify = SIGEV_SIGNAL;
        expiry.sigev_signo = SIGXCPU;
        hasTimer = ::timer_create(CLOCK_PROCESS_CPUTIME_ID, &expiry, &timer) == 0;
    }

    void start()
    {
        rusage used{};
        ::getrusage(RUSAGE_SELF, &used);
        rlimit cpu{};
        ::getrlimit(RLIMIT_CPU, &cpu);
        const auto seconds = rlim_t(used.ru_utime.tv_sec + used.ru_stime.tv_sec + 1);
        cpu.rlim_cur = std::min(seconds + cpuSeconds + 1, cpu.rlim_max);
        ::setrlimit(RLIMIT_CPU, &cpu);
        set(cpuSeconds);
    }

    void stop() { set(0); }

private:
    void set(int seconds)
    {
        const itimerspec budget{.it_interval = {}, .it_value = {.tv_sec = seconds, .tv_nsec = 0}};
        if (hasTimer)
            ::timer_settime(timer, 0, &budget, nullptr);
    }

    timer_t timer{};
    bool hasTimer = false;
};

Reply replyTo(const QImage& picture)
{
    return {picture.width(), picture.height(), qint32(picture.format()), picture.bytesPerLine(),
            picture.devicePixelRatio()};
}

/// The private writable memory that the process has mapped already, in bytes: the libraries' data, and under the
/// address sanitizer its whole shadow, which the limit on memory must not count against a picture.
qint64 mappedData()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmData:"))
            return line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

} // namespace

QImage decode(const QByteArray& bytes, const QByteArray& format)
{
    return Decoder::shared().decode(bytes, format, nullptr).value_or(QImage());
}

QImage decode(const QByteArray& bytes, const QByteArray& format, const imageCodec::Fit& fit)
{
    return Decoder::shared().decode(bytes, format, &fit).value_or(QImage());
}

bool decodes(const QByteArray& bytes, const QByteArray& format)
{
    const imageCodec::Fit none = [](const QSize&, qreal) { return std::nullopt; };
    return Decoder::shared().decode(bytes, format, &none).has_value();
}

void shutDown()
{
    Decoder::shared().shutDown();
}

int serve(int socket)
{
    const auto memoryLimit = rlim_t(mappedData() + memoryBytes);
    const rlimit memory{memoryLimit, memoryLimit};
    ::setrlimit(RLIMIT_DATA, &memory);
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    // A picture of the largest size at 16 bits a channel, which the reader allocates before it converts it.
    QImageReader::setAllocationLimit(int(imageCodec::maxPixels * 8 / (1024 * 1024)) + 16);

    CpuBudget budget;
    for (;;) {
        Request request;
        if (!receiveAll(socket, &request, sizeof request, QDeadlineTimer::Forever) ||
            request.size > quint64(memoryBytes))
            return 0;
        QByteArray bytes(qsizetype(request.size), Qt::Uninitialized);
        if (!receiveAll(socket, bytes.data(), size_t(bytes.size()), QDeadlineTimer::Forever))
            return 0;
        budget.start();
        QImage picture =
            imageCodec::readDownloaded(bytes, QByteArray(request.format, qsizetype(strnlen(request.format, 8))));
        budget.stop();
        bytes = {};
        if (request.isFitted && !picture.isNull()) {
            Fitting fitting;
            if (const Reply size = replyTo(picture);
                !sendAll(socket, &size, sizeof size) ||
                !receiveAll(socket, &fitting, sizeof fitting, QDeadlineTimer::Forever))
                return 0;
            if (!fitting.wanted)
                continue;
            budget.start();
            picture = imageCodec::fitted(picture, {{fitting.width, fitting.height},
                                                   {fitting.left, fitting.top, fitting.partWidth, fitting.partHeight},
                                                   fitting.scale});
            budget.stop();
        }
        if (const Reply reply = replyTo(picture);
            !sendAll(socket, &reply, sizeof reply) ||
            (!picture.isNull() && !sendAll(socket, picture.constBits(), size_t(picture.sizeInBytes()))))
            return 0;
    }
}

} // namespace pictureDecoder
