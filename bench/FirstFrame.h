#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class QWidget;

/// Waits for the first paint of a widget that the test accepts, then prints how long the process had run by then and
/// the peak of its resident memory over the `settling` seconds after it, and quits. The process's start is the
/// wall-clock time in nanoseconds that the environment variable QUILLMARK_BENCH_START gives; the caller reads it just
/// before starting the process. Under callgrind it dumps the instructions counted up to the frame and quits at once, or
/// goes on for as many seconds as QUILLMARK_BENCH_SETTLING_UNDER_VALGRIND gives and dumps those of that time too.
///
///     launch_ms 212.4
///     rss_kb 81234
///
/// The frame's own resident memory, and the peak as sampled every 10 ms beside the kernel's count, go to stderr.
class FirstFrame : public QObject {
public:
    explicit FirstFrame(std::function<bool(QWidget*)> accepts, int settling = 3);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void report();
    void finish();

    std::function<bool(QWidget*)> accepts;
    int settling;
    bool isPainted = false;
    double launchMilliseconds = 0;
    long sampledPeak = 0;
    QTimer sampler;
};

/// The process's resident memory in kilobytes.
long residentKilobytes();
