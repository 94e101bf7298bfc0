#include "FirstFrame.h"

#include <QApplication>
#include <QFile>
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

/// A line of /proc/self/status in kilobytes, such as "VmRSS" or "VmHWM".
long statusKilobytes(const QByteArray& name)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

/// Starts the kernel's count of the peak resident memory again from the present.
bool resetPeak()
{
    QFile clearRefs("/proc/self/clear_refs");
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

} // namespace

long residentKilobytes()
{
    return statusKilobytes("VmRSS");
}

FirstFrame::FirstFrame(std::function<bool(QWidget*)> accepts, int settling)
    : accepts(std::move(accepts))
    , settling(settling)
{
    qApp->installEventFilter(this);
    sampler.setInterval(10);
    connect(&sampler, &QTimer::timeout, this, [this] { sampledPeak = std::max(sampledPeak, residentKilobytes()); });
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
    launchMilliseconds = double(wallClockNanoseconds() - start) / 1e6;
    if (RUNNING_ON_VALGRIND) {
        // QUILLMARK_BENCH_SETTLING_UNDER_VALGRIND gives the seconds that the work after the frame takes under valgrind;
        // the instructions of that time go to a file of their own.
        const int settlingUnderValgrind = qEnvironmentVariableIntValue("QUILLMARK_BENCH_SETTLING_UNDER_VALGRIND");
        if (settlingUnderValgrind <= 0)
            return finish();
        return QTimer::singleShot(settlingUnderValgrind * 1000, this, [this] {
            CALLGRIND_DUMP_STATS_AT("settled");
            finish();
        });
    }
    // The work that the frame held back runs now: its requests, and the release of what only the frame needed.
    const long atFrame = residentKilobytes();
    sampledPeak = atFrame;
    if (!resetPeak())
        std::fprintf(stderr, "  the kernel's peak of resident memory cannot be reset; it counts from the start\n");
    std::fprintf(stderr, "  resident memory at the first frame %ld kB\n", atFrame);
    sampler.start();
    QTimer::singleShot(settling * 1000, this, [this] { finish(); });
}

void FirstFrame::finish()
{
    sampler.stop();
    const long peak = statusKilobytes("VmHWM");
    if (!RUNNING_ON_VALGRIND)
        std::fprintf(stderr, "  peak resident memory over %d s after it %ld kB, sampled every 10 ms %ld kB\n", settling,
                     peak, std::max(sampledPeak, residentKilobytes()));
    std::printf("launch_ms %.1f\nrss_kb %ld\n", launchMilliseconds, peak);
    std::fflush(stdout);
    QCoreApplication::exit(0);
}
