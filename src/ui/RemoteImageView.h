#pragma once

#include "ui/ImageView.h"

#include <functional>

/// An image view that gets its picture through the image cache.
class RemoteImageView : public ImageView {
    Q_OBJECT

public:
    using ImageView::ImageView;
    ~RemoteImageView() override;

    /// Shows the placeholder until the picture arrives, and for good if it does not. `loaded` runs later, and only
    /// for a picture that did arrive. An earlier load is cancelled.
    void load(const QString& address, const Image& placeholder = {}, std::function<void(QSize size)> loaded = {});
    /// Shows the picture and cancels a running load.
    void setImage(const Image& image);
    /// The address that was asked for last; empty after `setImage`.
    const QString& address() const { return m_address; }

private:
    QString m_address;
};

/// A round picture that fills its circle, perhaps in a white ring.
RemoteImageView* roundAvatar(int diameter, qreal ringWidth = 0);
