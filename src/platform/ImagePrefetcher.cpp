#include "platform/ImagePrefetcher.h"

ImagePrefetcher::ImagePrefetcher(QObject* parent, ImageCache& cache)
    : QObject(parent)
    , cache(cache)
{
}

void ImagePrefetcher::prefetch(const QStringList& addresses)
{
    cancel();
    total = int(addresses.size());
    for (const QString& address : addresses)
        cache.load(address, this, [this, address](const QImage& image) { record(address, image); });
    if (addresses.isEmpty())
        emit finished({});
}

void ImagePrefetcher::cancel()
{
    cache.cancel(this);
    images.clear();
    finishedCount = total = 0;
}

void ImagePrefetcher::record(const QString& address, const QImage& image)
{
    if (!image.isNull())
        images.insert(address, image);
    emit progressed(++finishedCount, total);
    if (total > 0 && finishedCount == total)
        emit finished(std::exchange(images, {}));
}
