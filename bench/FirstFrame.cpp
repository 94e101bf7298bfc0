#include "FirstFrame.h"

#include <QApplication>
#include <QFile>
#include <QSet>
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

/// Writes the paths of the files that the process maps, each once, to the file that QUILLMARK_BENCH_MAPS names.
void writeMappedFiles()
{
    const QString target = qEnvironmentVariable("QUILLMARK_BENCH_MAPS");
    QFile maps("/proc/self/maps");
    QFile out(target);
    if (target.isEmpty() || !maps.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QSet<QByteArray> written;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        // address perms offset device inode path
        const qsizetype slash = line.indexOf(" /");
        if (slash < 0)
            continue;
        const QByteArray path = line.mid(slash + 1).trimmed();
        if (!path.endsWith("(deleted)") && !written.contains(path)) {
            written.insert(path);
            out.write(path + '\n');
        }
    }
}

} // namespace

long residentKilobytes()
{
    return statusKilobytes("VmRSS");
}

long peakResidentKilobytes()
{
    return statusKilobytes("VmHWM");
}

void resetPeakResident()
{
    QFile clearRefs("/proc/self/clear_refs");
    if (!clearRefs.open(QIODevice::WriteOnly) || clearRefs.write("5") != 1)
        std::fprintf(stderr, "  the peak of resident memory cannot be reset\n");
}

FirstFrame::FirstFrame(std::function<bool(QWidget*)> accepts, int settling)
    : accepts(std::move(accepts))
    , settling(settling)
{
    qApp->installEventFilter(this);
    sampler.setInterval(10);
    connect(&sampler, &QTimer::timeout, this, [this] { sampledPeak = std::max(sampledPeak, residentKilobytes()); });
}

void FirstFrame::end()
{
    if (std::exchange(hasEnded, true))
        return;
    // The launch is done once the event that ends it has been handled, and a frame's window flushed.
    QTimer::singleShot(0, this, [this] { report(); });
}

bool FirstFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && !hasEnded && watched->isWidgetType() &&
        accepts(static_cast<QWidget*>(watched)))
        end();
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
    if (RUNNING_ON_VALGRIND)
        return finish();
    // The work that the end held back runs now: the requests held for the frame, and the release of what only the
    // frame needed. The kernel's peak counts from the process's start, through all of it.
    sampledPeak = residentKilobytes();
    std::fprintf(stderr, "  resident memory at the end of the launch %ld kB\n", sampledPeak);
    sampler.start();
    QTimer::singleShot(settling * 1000, this, [this] { finish(); });
}

void FirstFrame::finish()
{
    sampler.stop();
    const long peak = peakResidentKilobytes();
    writeMappedFiles();
    if (!RUNNING_ON_VALGRIND)
        std::fprintf(stderr,
                     "  peak resident memory from the start to %d s after the end %ld kB; over those %d s, sampled "
                     "every 10 ms, %ld kB\n",
                     settling, peak, settling, std::max(sampledPeak, residentKilobytes()));
    std::printf("launch_ms %.1f\nrss_kb %ld\n", launchMilliseconds, peak);
    std::fflush(stdout);
    QCoreApplication::exit(0);
}
