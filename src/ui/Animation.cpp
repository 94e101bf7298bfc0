/*
 * Drives a value from 0 to 1 over time and builds the fading of views on it. A fade is a graphics
 * effect that owns its Animation, so removing the effect also ends the motion. Both directions go
 * through fade(), which takes the effect off again at the end.
 */
#include "ui/Animation.h"

#include <QGraphicsOpacityEffect>
#include <QWidget>

namespace {

bool animationsEnabled = true;

class Fade : public QGraphicsOpacityEffect {
public:
    Animation animation;
};

Fade* fadeOf(const QWidget* view)
{
    return dynamic_cast<Fade*>(view->graphicsEffect());
}

bool isInsideFade(const QWidget* view)
{
    const QWidget* outer = view->parentWidget();
    return outer && (fadeOf(outer) || isInsideFade(outer));
}

void finishFadesInside(const QWidget* view)
{
    const QWidgetList inner = view->findChildren<QWidget*>();
    // Finishing a fade runs its callback, which may delete other views in the list; the guarded
    // pointers then read null.
    for (const QPointer<QWidget>& child : QList<QPointer<QWidget>>(inner.begin(), inner.end())) {
        if (child && fadeOf(child))
            fadeOf(child)->animation.finish();
    }
}

void fade(QWidget* view, qreal target, Animation::Done done, std::chrono::milliseconds duration)
{
    // Qt cannot paint one opacity effect within another, so only the outermost view fades.
    finishFadesInside(view);
    if (isInsideFade(view))
        duration = {};

    const Fade* earlier = fadeOf(view);
    // Read before the new effect is set, which deletes the earlier one. A fade-out that interrupts
    // a fade-in at 0.4 goes on from 0.4.
    const qreal from = earlier ? earlier->opacity() : 1 - target;
    auto* effect = new Fade;
    effect->setOpacity(from);
    view->setGraphicsEffect(effect);
    effect->animation.start(
        duration, [=](qreal progress) { effect->setOpacity(std::lerp(from, target, progress)); },
        [=] {
            view->setGraphicsEffect(nullptr);
            if (target == 0)
                view->hide();
            if (done)
                done();
        });
}

} // namespace

Animation::~Animation()
{
    stop();
}

void Animation::setEnabled(bool enabled)
{
    animationsEnabled = enabled;
}

bool Animation::isEnabled()
{
    return animationsEnabled;
}

void Animation::start(std::chrono::milliseconds duration, Step step, Done done, const QEasingCurve& curve)
{
    stop();
    if (!animationsEnabled || duration.count() <= 0) {
        step(1);
        if (done)
            done();
        return;
    }
    running = new QVariantAnimation;
    running->setStartValue(0.0);
    running->setEndValue(1.0);
    running->setDuration(int(duration.count()));
    running->setEasingCurve(curve);
    QObject::connect(running, &QVariantAnimation::valueChanged,
                     [step](const QVariant& value) { step(value.toReal()); });
    QObject::connect(running, &QVariantAnimation::finished, [this, done] {
        // Clears `running` before the callback, which may start the next animation or, as in
        // fade(), destroy this object.
        stop();
        if (done)
            done();
    });
    running->start();
}

void Animation::stop()
{
    if (const auto stopped = std::exchange(running, nullptr)) {
        // Disconnected first, so that stopping reports nothing. Deletion is deferred because this
        // can run inside the animation's own signal.
        stopped->disconnect();
        stopped->stop();
        stopped->deleteLater();
    }
}

void Animation::finish()
{
    // Reaching the full time makes Qt send the last value and `finished`, so `done` has run when
    // this returns.
    if (running)
        running->setCurrentTime(running->duration());
}

void fadeIn(QWidget* view, Animation::Done done, std::chrono::milliseconds duration)
{
    view->show();
    fade(view, 1, std::move(done), duration);
}

void fadeOut(QWidget* view, Animation::Done done, std::chrono::milliseconds duration)
{
    fade(view, 0, std::move(done), duration);
}
