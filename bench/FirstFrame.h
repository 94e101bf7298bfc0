#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class QWidget;

/// Waits for the first paint of a widget that the test accepts, or for `end`, then prints how long the process had run
/// by then and the peak of its resident memory from its start to the `settling` seconds after that, and quits. The
/// process's start is the wall-clock time in nanoseconds that the environment variable QUILLMARK_BENCH_START gives;
/// the caller reads it just before starting the process. Under callgrind it dumps the instructions counted up to the
/// end and quits at once.
///
///     launch_ms 212.4
///     rss_kb 81234
///
/// The resident memory at the end, and the peak after it as sampled every 10 ms, go to stderr. Where the environment
/// variable QUILLMARK_BENCH_MAPS names a file, the files that the process has mapped by then are written to it, a path
/// a line, so that they can be evicted from the page cache before a launch from disk.
class FirstFrame : public QObject {
public:
    explicit FirstFrame(std::function<bool(QWidget*)> accepts, int settling = 3);

    /// Ends the launch now, unless it has ended already.
    void end();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void report();
    void finish();

    std::function<bool(QWidget*)> accepts;
    int settling;
    bool hasEnded = false;
    double launchMilliseconds = 0;
    long sampledPeak = 0;
    QTimer sampler;
};

/// The process's resident memory in kilobytes.
long residentKilobytes();
/// The kernel's peak of the process's resident memory in kilobytes, since its start or the last `resetPeakResident`.
long peakResidentKilobytes();
/// Starts the kernel's peak of the process's resident memory again from what it holds now.
void resetPeakResident();
