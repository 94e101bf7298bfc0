#pragma once

#include <QObject>

#include <functional>

class QWidget;

/// Waits for the first paint of a widget that the test accepts, then prints how long the process had run by then and
/// its resident memory, and quits. The process's start is the wall-clock time in nanoseconds that the environment
/// variable QUILLMARK_BENCH_START gives; the caller reads it just before starting the process. Under callgrind it also
/// dumps the instructions counted so far.
///
///     launch_ms 212.4
///     rss_kb 81234
class FirstFrame : public QObject {
public:
    explicit FirstFrame(std::function<bool(QWidget*)> accepts);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void report();

    std::function<bool(QWidget*)> accepts;
    bool isPainted = false;
};

/// The process's resident memory in kilobytes.
long residentKilobytes();
