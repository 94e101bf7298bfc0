#pragma once

#include "ui/Image.h"

class ScrollView;

/// A horizontal stripe of a captured picture, in its points.
struct KWSection {
    double y = 0;
    double height = 0;
};

namespace KWUtility {

/// One picture of the view's whole content at scale 2; null when there is nothing to picture. Its size in points is
/// `deviceIndependentSize()`.
QImage captureScrollView(ScrollView* view);
/// The same for any view at its present size, on screen or not.
QImage captureView(QWidget* view);

/// The header, the content without the given stripes, and the footer, all as wide as the content.
QImage composeWithHeader(const Image& header, const QImage& content, const Image& footer,
                         QList<KWSection> deleteSections = {});

} // namespace KWUtility
