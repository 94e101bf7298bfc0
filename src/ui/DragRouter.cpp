/*
 * Watches the mouse events of a whole window and decides for each left press whether it stays a
 * tap or becomes a drag. A press records where it began, movement beyond the tolerance offers the
 * drag to the views outward from the pressed one, and the release hands over the final speed. The
 * native window's events drive these steps; the widgets' own copies are merely let through or held
 * back.
 */
#include "ui/DragRouter.h"

#include "ui/Gestures.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>

namespace {

constexpr int tapTolerance = 8;
constexpr quint64 velocityWindowMs = 100;

} // namespace

DragRouter::DragRouter(QWidget* window)
    : QObject(window)
    , window(window)
{
    // Installed on the application, so events for both the native window and its widgets pass
    // through here.
    qApp->installEventFilter(this);
}

bool DragRouter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool isPress = type == QEvent::MouseButtonPress;
    if (!isPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease)
        return false;
    // The native window sees each event once, before the widgets pass it among themselves.
    if (watched != window->windowHandle())
        return pressUsedUp && type != QEvent::MouseMove && window->isAncestorOf(qobject_cast<QWidget*>(watched));

    const auto& mouse = *static_cast<QMouseEvent*>(event);
    if (type == QEvent::MouseMove)
        return move(mouse);
    if (isPress)
        pressUsedUp = false;
    if (isPress && mouse.button() == Qt::LeftButton)
        press(window->childAt(mouse.position().toPoint()), mouse);
    else if (type == QEvent::MouseButtonRelease && mouse.button() == Qt::LeftButton)
        release(mouse);
    return false;
}

void DragRouter::press(QWidget* widget, const QMouseEvent& event)
{
    phase = Phase::Pressed;
    pressed = widget;
    dragged = nullptr;
    origin = event.position().toPoint();
    recent.clear();
    record(event);
    for (QWidget* outer = widget; outer; outer = outer->parentWidget()) {
        // `|=` does not short-circuit: outer targets are asked even after an inner one has
        // accepted.
        if (auto* candidate = dynamic_cast<DragTarget*>(outer))
            pressUsedUp |= candidate->interceptPress(widget);
    }
}

bool DragRouter::move(const QMouseEvent& event)
{
    if (phase == Phase::Idle)
        return false;
    record(event);
    const QPoint position = event.position().toPoint();
    // Moving 5 across and 3 down adds up to 8 and is still a tap; 5 and 4 start a drag.
    if (phase == Phase::Pressed && (position - origin).manhattanLength() > tapTolerance)
        offerDrag(position);
    if (!target())
        return false;
    // The way is counted from the press, so it includes the distance covered before the drag
    // began.
    target()->dragMoved(position - origin);
    return true;
}

void DragRouter::offerDrag(const QPoint& position)
{
    // Changed before any return, so a press offers its drag once, even if nobody takes it.
    phase = Phase::Dragging;
    const QPoint way = position - origin;
    const bool sideways = std::abs(way.x()) > std::abs(way.y());
    // Sideways in a text field selects text.
    if (!pressed || (sideways && pressed->inherits("QLineEdit")))
        return;
    cancelTaps();
    // Only the larger component counts; equal ones make a vertical drag.
    const QPoint direction = sideways ? QPoint(way.x(), 0) : QPoint(0, way.y());
    for (QWidget* outer = pressed; outer && !dragged; outer = outer->parentWidget()) {
        auto* candidate = dynamic_cast<DragTarget*>(outer);
        if (candidate && candidate->beginDrag(outer->mapFrom(window, origin), direction))
            dragged = outer;
    }
}

void DragRouter::cancelTaps()
{
    for (QWidget* outer = pressed; outer; outer = outer->parentWidget()) {
        QEvent cancel(QEvent::UngrabMouse);
        QCoreApplication::sendEvent(outer, &cancel);
    }
}

void DragRouter::release(const QMouseEvent& event)
{
    record(event);
    const qreal seconds = qreal(recent.back().time - recent.front().time) / 1000;
    const QPointF way = recent.back().position - recent.front().position;
    // The target is taken and the state reset before dragEnded(), so whatever that sets off finds
    // the router idle.
    DragTarget* ended = target();
    phase = Phase::Idle;
    dragged = nullptr;
    // Moving 40 pixels in 80 ms gives 500 per second. After a pause longer than the window, only
    // the release sample is left and the speed is zero.
    if (ended)
        ended->dragEnded(seconds > 0 ? way / seconds : QPointF());
}

void DragRouter::record(const QMouseEvent& event)
{
    recent.push_back({event.position().toPoint(), event.timestamp()});
    // The newest sample is never older than itself, so the queue cannot run empty.
    while (recent.back().time - recent.front().time > velocityWindowMs)
        recent.pop_front();
}

DragTarget* DragRouter::target() const
{
    // Null when no drag was taken or when the dragged view has been deleted meanwhile.
    return dynamic_cast<DragTarget*>(dragged.data());
}
