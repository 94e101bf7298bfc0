#include "ui/RemoteImageView.h"

#include "platform/ImageCache.h"

RemoteImageView::~RemoteImageView()
{
    if (!m_address.isEmpty())
        ImageCache::shared().cancel(this);
}

void RemoteImageView::load(const QString& address, const Image& placeholder, std::function<void(QSize)> loaded)
{
    // A picture that is at hand shows at once, so a row that is rebuilt does not flicker.
    const QImage known = ImageCache::shared().imageInMemory(address);
    setImage(known.isNull() ? placeholder : known);
    m_address = address;
    if (address.isEmpty())
        return;

    ImageCache::shared().load(address, this, [this, loaded = std::move(loaded)](const QImage& picture) {
        if (picture.isNull())
            return;
        ImageView::setImage(picture);
        if (loaded)
            loaded(image().size());
    });
}

void RemoteImageView::setImage(const Image& image)
{
    if (!std::exchange(m_address, {}).isEmpty())
        ImageCache::shared().cancel(this);
    ImageView::setImage(image);
}
