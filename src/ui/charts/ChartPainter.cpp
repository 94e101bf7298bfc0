/*
 * Adds to QPainter the texts, lines and frame that upright charts need. Texts go through write(),
 * which records the rectangle of each one drawn, so the order of calls matters: the earlier text
 * stays and a later one that overlaps it is dropped.
 */
#include "ui/charts/ChartPainter.h"

#include "ui/Theme.h"

#include <cmath>

namespace {

constexpr double categoryRowHeight = 18;
constexpr double categoryGap = 8;

// Starts centred on the anchor and lets each flag pull one edge onto it, so a direction without a
// flag stays centred.
QRectF placed(QSizeF size, QPointF anchor, Qt::Alignment side)
{
    QRectF rect({}, size);
    rect.moveCenter(anchor);
    if (side & Qt::AlignLeft)
        rect.moveLeft(anchor.x());
    if (side & Qt::AlignRight)
        rect.moveRight(anchor.x());
    if (side & Qt::AlignTop)
        rect.moveTop(anchor.y());
    if (side & Qt::AlignBottom)
        rect.moveBottom(anchor.y());
    return rect;
}

} // namespace

ChartPainter::ChartPainter(QPaintDevice* device, const QRectF& bounds)
    : QPainter(device)
    , m_bounds(bounds)
{
    setRenderHints(Antialiasing | SmoothPixmapTransform);
}

void ChartPainter::write(const QString& text, QPointF anchor, Qt::Alignment side, const QColor& color, int size)
{
    const QFont font = theme::font(size);
    QRectF rect = placed({QFontMetricsF(font).horizontalAdvance(text), size + 1.0}, anchor, side);
    // The outer max() wins when the text is wider than the bounds, so its start stays visible.
    rect.moveLeft(std::max(m_bounds.left(), std::min(rect.left(), m_bounds.right() - rect.width())));
    rect.moveTop(std::max(m_bounds.top(), std::min(rect.top(), m_bounds.bottom() - rect.height())));

    const auto touches = [&rect](const ChartText& other) { return other.rect.intersects(rect); };
    if (text.trimmed().isEmpty() || std::ranges::any_of(m_texts, touches))
        return;
    m_texts.append({text, rect});
    setFont(font);
    setPen(color);
    // drawText() takes the baseline, which at size 9 lies 3.33 below the rectangle's centre.
    drawText(QPointF(rect.left(), rect.center().y() + 0.37 * size), text);
}

void ChartPainter::writeAxisLabel(const QString& text, QPointF anchor, Qt::Alignment side)
{
    write(text, anchor, side, theme::body);
}

void ChartPainter::drawGridLine(QPointF from, QPointF to)
{
    setPen(QPen(theme::separator, 0.5));
    drawLine(from, to);
}

void ChartPainter::drawAxisLine(QPointF from, QPointF to)
{
    setPen(QPen(theme::border, 1));
    drawLine(from, to);
}

QRectF ChartPainter::drawUprightFrame(const ValueScale& scale, const ChartNumberFormat& format, QMarginsF margins)
{
    QStringList labels;
    std::ranges::transform(scale.ticks, std::back_inserter(labels), format);
    // A widest label of 21.3 needs 22 + 10 = 32, unless the caller asks for more.
    margins.setLeft(std::max(margins.left(), std::ceil(widthOf(labels)) + 2 * labelGap));
    // Replaces the caller's bottom margin with the room for drawCategories().
    margins.setBottom(categoryRowHeight);
    const QRectF plot = m_bounds.marginsRemoved(margins);

    for (qsizetype index = 0; index < labels.size(); ++index) {
        // Painter coordinates grow downwards: a fraction of 0.25 in a plot 200 high lies 50 above
        // the bottom.
        const double y = plot.bottom() - scale.fractionOf(scale.ticks[index]) * plot.height();
        drawGridLine({plot.left(), y}, {plot.right(), y});
        writeAxisLabel(labels[index], {plot.left() - labelGap, y}, Qt::AlignRight);
    }
    // Drawn after the grid lines, so the axes lie over them.
    drawAxisLine(plot.topLeft(), plot.bottomLeft());
    drawAxisLine(plot.bottomLeft(), plot.bottomRight());
    return plot;
}

void ChartPainter::drawCategories(const QStringList& labels, const QRectF& plot, double firstX, double pitch)
{
    // Labels 40 wide at a pitch of 20 give 48 / 20 = 2.4, so every third is written. The gap keeps
    // the stride at 1 or more, even for empty labels, and the loop always advances.
    const auto stride = qsizetype(std::ceil((widthOf(labels) + categoryGap) / std::max(pitch, 0.01)));
    for (qsizetype index = 0; index < labels.size(); index += stride) {
        const double x = firstX + index * pitch;
        drawGridLine({x, plot.top()}, {x, plot.bottom()});
        writeAxisLabel(labels[index], {x, plot.bottom() + labelGap + 1}, Qt::AlignTop);
    }
}

double ChartPainter::widthOf(const QStringList& texts)
{
    // Measures at labelSize, so the result does not fit texts written at another size.
    const QFontMetricsF metrics(theme::font(labelSize));
    double widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    return widest;
}
