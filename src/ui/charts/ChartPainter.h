#pragma once

#include "ui/charts/ValueAxis.h"

#include <QPainter>

/// A text as a chart has placed it.
struct ChartText {
    QString text;
    QRectF rect;
};

/// The strokes that all charts share. It keeps every text inside the chart and leaves out one that would touch another.
class ChartPainter : public QPainter {
public:
    static constexpr int labelSize = 9;
    /// The distance between an axis and its labels.
    static constexpr double labelGap = 5;

    ChartPainter(QPaintDevice* device, const QRectF& bounds);

    /// Puts the `side` of the text at `anchor`: `Qt::AlignTop` hangs it, centred, below the point.
    void write(const QString& text, QPointF anchor, Qt::Alignment side, const QColor& color, int size = labelSize);
    void writeAxisLabel(const QString& text, QPointF anchor, Qt::Alignment side);
    void drawGridLine(QPointF from, QPointF to);
    void drawAxisLine(QPointF from, QPointF to);

    /// Draws the labels, grid lines and both axis lines of an upright chart, and returns the area left for the data.
    QRectF drawUprightFrame(const ValueScale& scale, const ChartNumberFormat& format, QMarginsF margins);
    /// Writes the labels under the plot, `pitch` apart from `firstX` on, each on a grid line.
    /// Where they are too wide for that, only every second, third… is written.
    void drawCategories(const QStringList& labels, const QRectF& plot, double firstX, double pitch);

    static double widthOf(const QStringList& texts);
    const QRectF& bounds() const { return m_bounds; }
    const QList<ChartText>& texts() const { return m_texts; }

private:
    QRectF m_bounds;
    QList<ChartText> m_texts;
};
