/*
 * A square view of fixed size; the timer advances its state and painting only reads it.
 */
#pragma once

#include "View/Base/View.h"

#include <QBasicTimer>

/// The twelve turning spokes that say "busy".
class Spinner : public View {
    Q_OBJECT

public:
    explicit Spinner(const QColor& color, int size = 20);

protected:
    void paintContent(QPainter& painter) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    QColor color;
    QBasicTimer ticker;
    // Stays within 0 to 11 and survives hiding.
    int leadingSpoke = 0;
};
