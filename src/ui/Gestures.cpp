#include "ui/Gestures.h"

#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

void onTap(QWidget* view, std::function<void()> action)
{
    TapRecognizer::of(view)->action = std::move(action);
}

void removeTap(QWidget* view)
{
    delete view->findChild<TapRecognizer*>(QString(), Qt::FindDirectChildrenOnly);
}

TapRecognizer::TapRecognizer(QWidget* view)
    : QObject(view)
    , view(view)
{
    view->installEventFilter(this);
}

TapRecognizer* TapRecognizer::of(QWidget* view)
{
    auto* recognizer = view->findChild<TapRecognizer*>(QString(), Qt::FindDirectChildrenOnly);
    return recognizer ? recognizer : new TapRecognizer(view);
}

void TapRecognizer::trigger()
{
    const QPointer alive(this);
    emit tapped();
    // The action may replace itself while it runs.
    if (const auto current = alive ? action : nullptr)
        current();
}

void TapRecognizer::setPressed(bool isPressed)
{
    if (std::exchange(pressed, isPressed) != isPressed)
        emit pressedChanged(pressed);
}

bool TapRecognizer::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton || !view->isEnabled())
            return false;
        setPressed(true);
        event->accept();
        return true;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (!pressed || mouse->button() != Qt::LeftButton)
            return false;
        setPressed(false);
        event->accept();
        if (view->rect().contains(mouse->position().toPoint()))
            trigger();
        return true;
    }
    case QEvent::UngrabMouse:
    case QEvent::EnabledChange:
    case QEvent::Hide:
        setPressed(false);
        return false;
    default:
        return false;
    }
}
