#pragma once

#include <QObject>
#include <QPoint>

#include <functional>

class QWidget;

/// Runs the action when the view is clicked, in place of an earlier action. The innermost view with an action gets the
/// tap, and a press that turns into a drag is no tap. Works for buttons too.
void onTap(QWidget* view, std::function<void()> action);
/// As `onTap`, and the keyboard presses the view too: Tab gives it the focus, a ring shows it, and Enter or Space taps
/// it. For a view that opens or explains something; a button or a table's row does so of itself.
void onPress(QWidget* view, std::function<void()> action);
/// Takes the view's action away, so that its presses reach the views around it again.
void removeTap(QWidget* view);

/// Follows presses on one view. It is the view's child and dies with it.
class TapRecognizer : public QObject {
    Q_OBJECT

public:
    /// The view's recognizer, made on first use.
    static TapRecognizer* of(QWidget* view);

    bool isPressed() const { return pressed; }
    /// Taps the view without the mouse.
    void trigger();

    std::function<void()> action;

signals:
    void pressedChanged(bool pressed);
    void tapped();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TapRecognizer(QWidget* view);
    void setPressed(bool isPressed);

    QWidget* view;
    bool pressed = false;
};

/// A widget that can take over a mouse drag. When a press has moved a few points, the window offers the drag to the
/// pressed widget and then to each of its ancestors.
class DragTarget {
public:
    virtual ~DragTarget() = default;

    /// `start` is in the widget's coordinates. `direction` is the way moved so far, with its lesser coordinate zeroed.
    virtual bool beginDrag(const QPoint& start, const QPoint& direction) = 0;
    /// `translation` is the way moved since beginDrag().
    virtual void dragMoved(const QPoint& translation) = 0;
    /// `velocity` is in points per second.
    virtual void dragEnded(const QPointF& velocity) = 0;
    /// Told of every press inside the widget. True uses it up, as when it only stops a moving list: it is no tap.
    virtual bool interceptPress(QWidget* /*pressed*/) { return false; }
};

/// A widget that answers Esc. The window asks the innermost visible one of its front layer first.
class BackHandler {
public:
    virtual ~BackHandler() = default;
    /// False passes the key on to the next handler of the same layer.
    virtual bool handleBack() = 0;
};
