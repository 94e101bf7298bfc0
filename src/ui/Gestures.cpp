/*
 * Turns a widget's mouse and key events into taps by event filters, so that the widget needs no
 * class of its own for it. A TapRecognizer holds the view's one action and runs it when the left
 * button is released inside the view; a KeyPress sends Enter and Space to the same trigger(). Both
 * are direct children of the view and are looked up there, so that repeated calls find them again.
 * A press that a recognizer takes does not reach the views around it.
 */
#include "ui/Gestures.h"

#include "View/Base/View.h"
#include "ui/Theme.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QWidget>

namespace {

/// Over a view that the keyboard presses: the ring while the view has the focus. It also hands the view's Enter and
/// Space to its tap.
class KeyPress : public QWidget {
public:
    explicit KeyPress(QWidget* view)
        : QWidget(view)
    {
        // The ring covers the whole view, so the mouse has to reach the view through it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        view->setFocusPolicy(Qt::TabFocus);
        view->installEventFilter(this);
        hide();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        QWidget* view = parentWidget();
        switch (event->type()) {
        case QEvent::FocusIn:
            setGeometry(view->rect());
            raise();
            show();
            return false;
        case QEvent::FocusOut:
            hide();
            return false;
        case QEvent::Resize:
            setGeometry(view->rect());
            return false;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool presses =
                key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
            // The keypad's Enter carries KeypadModifier, which is let through; with Ctrl, Shift or
            // Alt held, the key is left to the view.
            if (!presses || (key->modifiers() & ~Qt::KeypadModifier))
                return false;
            TapRecognizer::of(view)->trigger();
            return true;
        }
        default:
            return false;
        }
    }

    void paintEvent(QPaintEvent*) override
    {
        const auto* view = qobject_cast<const View*>(parentWidget());
        const qreal radius = view ? view->cornerRadius() : 0;
        QPainterPath outline;
        outline.addRoundedRect(rect(), radius, radius);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        theme::paintFocus(painter, outline);
    }
};

// KeyPress has no Q_OBJECT, so findChild() could not tell it from other widgets; the dynamic cast
// can.
KeyPress* keyPressOf(const QWidget* view)
{
    for (QObject* child : view->children()) {
        if (auto* found = dynamic_cast<KeyPress*>(child))
            return found;
    }
    return nullptr;
}

} // namespace

void onTap(QWidget* view, std::function<void()> action)
{
    TapRecognizer::of(view)->action = std::move(action);
}

void onPress(QWidget* view, std::function<void()> action)
{
    onTap(view, std::move(action));
    if (!keyPressOf(view))
        new KeyPress(view);
}

void removeTap(QWidget* view)
{
    if (KeyPress* keys = keyPressOf(view)) {
        delete keys;
        view->setFocusPolicy(Qt::NoFocus);
    }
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
    // A slot of tapped() may delete the view and this recognizer with it; the pointer is null
    // then, and the action is not read.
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
    // Qt sends a double click in place of the second press, so two quick clicks give two taps.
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
        // Cleared before trigger(), because the action may delete this recognizer; nothing after
        // that call touches a member.
        setPressed(false);
        event->accept();
        if (view->rect().contains(mouse->position().toPoint()))
            trigger();
        return true;
    }
    // A press interrupted in these ways ends without a tap: a release that still comes finds
    // `pressed` false.
    case QEvent::UngrabMouse:
    case QEvent::EnabledChange:
    case QEvent::Hide:
        setPressed(false);
        return false;
    default:
        return false;
    }
}
