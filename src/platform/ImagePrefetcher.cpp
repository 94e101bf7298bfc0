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
    waiting = addresses;
    // A few at a time, so that a long list neither floods the event loop nor times out while it waits its turn.
    constexpr int concurrentLoads = 6;
    for (int started = 0; started < concurrentLoads; ++started)
        loadNext();
    if (addresses.isEmpty())
        emit finished({});
}

void ImagePrefetcher::cancel()
{
    cache.cancel(this);
    waiting.clear();
    sizes.clear();
    finishedCount = total = 0;
}

void ImagePrefetcher::loadNext()
{
    if (waiting.isEmpty())
        return;
    const QString address = waiting.takeFirst();
    cache.load(address, this, [this, address](const QImage& image) { record(address, image); });
}

void ImagePrefetcher::record(const QString& address, const QImage& image)
{
    if (!image.isNull())
        sizes.insert(address, image.size());
    loadNext();
    emit progressed(++finishedCount, total);
    if (total > 0 && finishedCount == total)
        emit finished(std::exchange(sizes, {}));
}
