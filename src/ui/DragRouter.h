#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <deque>

class DragTarget;
class QMouseEvent;

/// Tells taps from drags for a whole window, and hands each drag to the innermost DragTarget that wants it.
class DragRouter : public QObject {
public:
    explicit DragRouter(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Sample {
        QPoint position;
        quint64 time;
    };

    void press(QWidget* widget, const QMouseEvent& event);
    bool move(const QMouseEvent& event);
    void release(const QMouseEvent& event);
    void offerDrag(const QPoint& position);
    void cancelTaps();
    void record(const QMouseEvent& event);
    DragTarget* target() const;

    enum class Phase { Idle, Pressed, Dragging };

    QWidget* window;
    Phase phase = Phase::Idle;
    bool pressUsedUp = false;
    QPointer<QWidget> pressed;
    QPointer<QWidget> dragged;
    QPoint origin;
    std::deque<Sample> recent;
};
