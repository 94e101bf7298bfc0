/*
 * Renders views into images and joins such an image with a header and a footer, leaving out given
 * stripes. Captures have two pixels to a point, and the joined picture keeps the content's ratio.
 */
#include "ui/Capture.h"

#include "ui/ScrollView.h"

#include <QPainter>

namespace KWUtility {

QImage captureScrollView(ScrollView* view)
{
    QImage picture;
    // The view must be captured inside the callback, while it is unrolled; the picture is read
    // after the call returns.
    view->whileUnrolled([&] { picture = captureView(view); });
    return picture;
}

QImage captureView(QWidget* view)
{
    constexpr int scale = 2;
    QImage picture(view->size() * scale, QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return {};
    // Set before rendering, so that the view paints in points and fills the doubled pixels.
    picture.setDevicePixelRatio(scale);
    // Rendering only the children leaves out the window background, so unpainted areas stay white.
    picture.fill(Qt::white);
    layoutIfNeeded(view);
    view->render(&picture, {}, {}, QWidget::DrawChildren);
    return picture;
}

QImage composeWithHeader(const Image& header, const QImage& content, const Image& footer,
                         QList<KWSection> deleteSections)
{
    if (content.isNull())
        return {};
    // Everything below is in the content's pixels.
    const qreal scale = content.devicePixelRatio();
    const int width = content.width();
    const auto pixelRow = [&](double y) { return qRound(std::clamp<double>(y * scale, 0, content.height())); };
    // Scales a band to the content's width: 300 by 50 over a width of 600 becomes 100 high. A null
    // band is caught before the division.
    const auto heightOf = [&](const Image& band) { return band.isNull() ? 0 : width * band.height() / band.width(); };

    std::ranges::sort(deleteSections, {}, &KWSection::y);
    // An empty cut at the very end, added after sorting, makes the loop below also emit the stripe
    // after the last real cut.
    deleteSections << KWSection{content.height() / scale, 0};
    QList<QRect> stripes;
    int height = heightOf(header) + heightOf(footer);
    int next = 0;
    for (const KWSection& cut : deleteSections) {
        if (const int end = pixelRow(cut.y); end > next) {
            stripes << QRect(0, next, width, end - next);
            height += end - next;
        }
        // The maximum handles overlapping cuts. With 200 rows at scale 2, cuts at 10 (height 20)
        // and 20 (height 30) keep rows 0 to 20 and 100 to 200.
        next = std::max({next, pixelRow(cut.y), pixelRow(cut.y + cut.height)});
    }

    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        int y = heightOf(header);
        header.paint(painter, QRect(0, 0, width, y));
        for (const QRect& stripe : stripes) {
            painter.drawImage(QRect(0, y, width, stripe.height()), content, stripe);
            y += stripe.height();
        }
        footer.paint(painter, QRect(0, y, width, heightOf(footer)));
    }
    // Set after painting, since the rectangles above are in pixels.
    picture.setDevicePixelRatio(scale);
    return picture;
}

} // namespace KWUtility
