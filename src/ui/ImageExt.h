#pragma once

#include "ui/Image.h"

#include <QPainter>

/// Pictures made from colours and from other pictures. Sizes are in points; the results have two pixels to the point
/// unless they say otherwise.
namespace ImageExt {

QImage imageWithColor(const QColor& color, const QSize& size);
QImage circleImageWithColor(const QColor& color, const QSize& size);
/// The picture centred on a field of the colour, scaled down if it would not fit.
QImage imageWithAroundColor(const Image& image, const QColor& color, const QSize& targetSize);
/// The picture blended onto the colour, keeping its own transparency. The default mode gives its shape in the colour.
QImage imageWithTintColor(const Image& image, const QColor& color,
                          QPainter::CompositionMode blendMode = QPainter::CompositionMode_DestinationIn);
/// The picture at its size divided by the factor, with one pixel to the point.
QImage scaleImage(const Image& image, float factor);
/// The part inside the rectangle, which is in pixels.
QImage subImageWithRect(const QImage& image, const QRect& rect);

} // namespace ImageExt
