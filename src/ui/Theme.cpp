#include "ui/Theme.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace theme {
namespace {

int sizeOf(const QFont& font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

} // namespace

QFont font(int size)
{
    QFont font("Noto Sans CJK SC");
    font.setPixelSize(size);
    // Unhinted text has the same widths at every scale.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

QFont boldFont(int size)
{
    QFont bold = font(size);
    bold.setBold(true);
    return bold;
}

int lineHeight(const QFont& font)
{
    return (sizeOf(font) * 12 + 9) / 10;
}

qreal baseline(const QFont& font)
{
    // Ideographs reach 0.88 of their square above the baseline; the square is centred in the line.
    return (lineHeight(font) - sizeOf(font)) / 2.0 + 0.88 * sizeOf(font);
}

int textWidth(const QString& text, const QFont& font)
{
    return qCeil(QFontMetricsF(font).horizontalAdvance(text));
}

QColor withAlpha(QColor color, qreal alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

void paintFocus(QPainter& painter, const QPainterPath& outline)
{
    painter.save();
    painter.setClipPath(outline, Qt::IntersectClip);
    painter.strokePath(outline, QPen(withAlpha(heading, 0.45), 3));
    painter.restore();
}

} // namespace theme
