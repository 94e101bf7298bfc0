#pragma once

#include "View/Base/View.h"
#include "ui/Image.h"

/// Shows a picture, cut to the view's rounded corners. Its natural size is the picture's.
class ImageView : public View {
    Q_OBJECT

public:
    enum class ContentMode {
        AspectFit,
        AspectFill,
        ScaleToFill,
        Center,
        /// As wide as the layout makes it, with the height that keeps the picture's proportions.
        FitWidth,
    };

    explicit ImageView(const Image& image = {}, ContentMode mode = ContentMode::AspectFit);

    const Image& image() const { return m_image; }
    void setImage(const Image& image);
    void setContentMode(ContentMode mode);
    void setOpacity(qreal opacity);

    QSize sizeHint() const override;
    int heightForWidth(int width) const override;

    /// Where a picture of `image` points lands in a view of `bounds` points.
    static QRectF imageRect(const QSizeF& image, const QSizeF& bounds, ContentMode mode);

protected:
    void paintContent(QPainter& painter) override;

private:
    QRectF imageRect() const;

    Image m_image;
    qreal m_opacity = 1;
    ContentMode contentMode = ContentMode::AspectFit;
};

ImageView* imageView(const Image& image = {}, ImageView::ContentMode mode = ImageView::ContentMode::AspectFit);
