#pragma once

#include <QEasingCurve>
#include <QPointer>
#include <QVariantAnimation>

#include <chrono>
#include <functional>

class QWidget;

/// Runs one animation at a time and stops when it is destroyed. With animations off, start() finishes at once.
class Animation {
public:
    using Step = std::function<void(qreal progress)>;
    using Done = std::function<void()>;
    static constexpr std::chrono::milliseconds standardDuration{300};

    Animation() = default;
    ~Animation();
    Q_DISABLE_COPY_MOVE(Animation)

    /// The one switch for all motion in the application.
    static void setEnabled(bool enabled);
    static bool isEnabled();

    void start(std::chrono::milliseconds duration, Step step, Done done = {},
               const QEasingCurve& curve = QEasingCurve::OutCubic);
    /// Stops where it is, without calling `done`.
    void stop();
    /// Jumps to the end.
    void finish();
    bool isRunning() const { return !running.isNull(); }

private:
    QPointer<QVariantAnimation> running;
};

/// Shows the view and fades it in. A fade replaces an earlier one of the same view, and ends with the view.
void fadeIn(QWidget* view, Animation::Done done = {}, std::chrono::milliseconds duration = Animation::standardDuration);
/// Fades the view out and hides it.
void fadeOut(QWidget* view, Animation::Done done = {},
             std::chrono::milliseconds duration = Animation::standardDuration);
