#include "FirstFrame.h"

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <valgrind/callgrind.h>

#include <cstdio>
#include <ctime>

namespace {

qint64 wallClockNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

} // namespace

long residentKilobytes()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

FirstFrame::FirstFrame(std::function<bool(QWidget*)> accepts)
    : accepts(std::move(accepts))
{
    qApp->installEventFilter(this);
}

bool FirstFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && !isPainted && watched->isWidgetType() &&
        accepts(static_cast<QWidget*>(watched))) {
        isPainted = true;
        // The frame is done once the paint has been handled and the window flushed, after this event.
        QTimer::singleShot(0, this, [this] { report(); });
    }
    return false;
}

void FirstFrame::report()
{
    // Under callgrind, the instructions up to this point go to a file of their own; elsewhere this does nothing.
    CALLGRIND_DUMP_STATS_AT("first frame");
    const qint64 start = qEnvironmentVariableIsSet("QUILLMARK_BENCH_START")
                             ? qEnvironmentVariable("QUILLMARK_BENCH_START").toLongLong()
                             : wallClockNanoseconds();
    std::printf("launch_ms %.1f\nrss_kb %ld\n", double(wallClockNanoseconds() - start) / 1e6, residentKilobytes());
    std::fflush(stdout);
    QCoreApplication::exit(0);
}
