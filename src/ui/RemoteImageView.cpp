/*
 * Shows a placeholder or a picture from memory, then asks the shared cache for the address with
 * the view as the key for cancelling. A non-empty `m_address` marks that a request was made, and
 * the destructor and `setImage` cancel on that ground.
 */
#include "ui/RemoteImageView.h"

#include "platform/ImageCache.h"
#include "ui/Theme.h"

RemoteImageView::~RemoteImageView()
{
    if (!m_address.isEmpty())
        ImageCache::shared().cancel(this);
}

void RemoteImageView::load(const QString& address, const Image& placeholder, std::function<void(QSize)> loaded)
{
    // A picture that is at hand shows at once, so a row that is rebuilt does not flicker.
    const QImage known = ImageCache::shared().imageInMemory(address);
    // This clears `m_address` and cancels the earlier load, so the new address may be stored only
    // afterwards.
    setImage(known.isNull() ? placeholder : known);
    m_address = address;
    if (address.isEmpty())
        return;

    ImageCache::shared().load(address, this, [this, loaded = std::move(loaded)](const QImage& picture) {
        if (picture.isNull())
            return;
        // The base method is called because the view's own `setImage` would forget the address.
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

RemoteImageView* roundAvatar(int diameter, qreal ringWidth)
{
    auto* avatar = new RemoteImageView({}, ImageView::ContentMode::AspectFill);
    avatar->setFixedSize(diameter, diameter);
    avatar->setCornerRadius(diameter / 2.0);
    avatar->setAroundBorderWithColor(theme::white, ringWidth);
    return avatar;
}
