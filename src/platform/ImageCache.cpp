/*
 * Looks for a picture in memory, then on disk, then on the network, going on only when the step
 * before had nothing. Loads gather in `fetches`, one entry per escaped address, and an entry
 * passes from start(), through download() if need be, to finish(), which answers its waiters and
 * removes it. The entries belong to the cache's own thread; a load's file access and decoding run
 * through onWorker() and return as queued calls.
 */
#include "platform/ImageCache.h"

#include "platform/ImageCodec.h"
#include "platform/Paths.h"
#include "platform/PictureDownload.h"
#include "platform/URLEncode.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QNetworkReply>

namespace {

// Costs are counted in image bytes: a 1000 by 1000 picture at 32 bits takes 4,000,000 of the
// 50,331,648, so twelve fit.
constexpr qsizetype memoryLimitBytes = 48 * 1024 * 1024;
constexpr int stallTimeoutMs = 60'000;

/// A picture that cannot be stored is still shown; it is only downloaded again next time.
void store(const QString& path, const QByteArray& bytes)
{
    // Made before each write, since clearDisk() removes the whole folder.
    paths::folder(QFileInfo(path).path());
    paths::writeAtomically(path, bytes);
}

} // namespace

ImageCache& ImageCache::shared()
{
    // The application owns the cache and deletes it, so it must exist before the first call.
    static auto* const cache = new ImageCache(paths::caches() + "/images", QCoreApplication::instance());
    return *cache;
}

ImageCache::ImageCache(QString directory, QObject* parent)
    : QObject(parent)
    , directory(std::move(directory))
    , memory(memoryLimitBytes)
{
    network.setTransferTimeout(stallTimeoutMs);
    // A single thread keeps reading, storing and clearing in the order in which they were asked for.
    worker.setMaxThreadCount(1);
}

ImageCache::~ImageCache()
{
    // Running work still posts its result through this object, so it has to end first.
    worker.waitForDone();
}

void ImageCache::load(const QString& address, QObject* owner, Completion completion)
{
    const QString key = URLEncode::encodeURL(address);
    FetchPtr& fetch = fetches[key];
    if (!fetch) {
        fetch = std::make_shared<Fetch>(Fetch{.key = key});
        // Queued even for a picture in memory, so that no completion runs inside load().
        QMetaObject::invokeMethod(
            this, [this, fetch] { start(fetch); }, Qt::QueuedConnection);
    }
    fetch->waiters.append({owner, std::move(completion)});
}

void ImageCache::cancel(QObject* owner)
{
    // abort() emits finished() at once, which leads to finish() and removes the entry, so the loop
    // walks a copy.
    for (const FetchPtr& fetch : fetches.values()) {
        fetch->waiters.removeIf([owner](const Waiter& waiter) { return !waiter.owner || waiter.owner == owner; });
        if (fetch->waiters.isEmpty() && fetch->reply)
            fetch->reply->abort();
    }
}

void ImageCache::cancelDownloads()
{
    for (const FetchPtr& fetch : fetches.values()) {
        if (fetch->reply)
            fetch->reply->abort();
    }
}

QImage ImageCache::imageInMemory(const QString& address) const
{
    const QImage* image = memory.object(URLEncode::encodeURL(address));
    return image ? *image : QImage();
}

QImage ImageCache::storedImage(const QString& address) const
{
    return imageCodec::decodeDownloaded(paths::read(pathOf(URLEncode::encodeURL(address))));
}

qint64 ImageCache::diskSize() const
{
    qint64 total = 0;
    for (const QFileInfo& file : QDir(directory).entryInfoList(QDir::Files))
        total += file.size();
    return total;
}

void ImageCache::clearDisk(QObject* owner, std::function<void()> completion)
{
    onWorker(
        [directory = directory] {
            paths::remove(directory);
            return QImage();
        },
        [owner = QPointer(owner), completion = std::move(completion)](const QImage&) {
            if (owner)
                completion();
        });
}

void ImageCache::start(const FetchPtr& fetch)
{
    const QImage known = imageInMemory(fetch->key);
    if (!known.isNull() || !URLEncode::isPrivate(QUrl(fetch->key)))
        return finish(fetch, known);

    onWorker([path = pathOf(fetch->key)] { return imageCodec::decodeDownloaded(paths::read(path)); },
             [this, fetch](const QImage& stored) {
                 // A load cancelled during the disk read had no reply to abort; it ends here
                 // instead of being downloaded for nobody.
                 if (stored.isNull() && !fetch->waiters.isEmpty())
                     download(fetch);
                 else
                     finish(fetch, stored);
             });
}

void ImageCache::download(const FetchPtr& fetch)
{
    QNetworkReply* reply = pictureDownload::get(network, QUrl(fetch->key));
    if (!reply)
        return finish(fetch, {});
    fetch->reply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, fetch, reply] {
        reply->deleteLater();
        fetch->reply = nullptr;
        if (reply->error() != QNetworkReply::NoError)
            return finish(fetch, {});

        onWorker(
            [bytes = reply->readAll(), path = pathOf(fetch->key)] {
                const QImage image = imageCodec::decodeDownloaded(bytes);
                if (!image.isNull())
                    store(path, bytes);
                return image;
            },
            [this, fetch](const QImage& image) { finish(fetch, image); });
    });
}

void ImageCache::finish(const FetchPtr& fetch, const QImage& image)
{
    // The cache owns this copy and drops it at once if it alone exceeds the limit; the waiters are
    // answered from `image`.
    if (!image.isNull())
        memory.insert(fetch->key, new QImage(image), image.sizeInBytes());

    // The fetch stays listed while its waiters are answered, since one of them may cancel another.
    for (qsizetype left = fetch->waiters.size(); left > 0 && !fetch->waiters.isEmpty(); --left) {
        // Taken off the list before the call, which may change the list. The count set beforehand
        // keeps a completion that loads the same address again from prolonging the loop endlessly.
        const Waiter waiter = fetch->waiters.takeFirst();
        if (waiter.owner)
            waiter.completion(image);
    }
    // Removed before the latecomers are loaded, so that load() makes a new fetch rather than
    // appending to the list being walked.
    fetches.remove(fetch->key);
    for (Waiter& latecomer : fetch->waiters)
        load(fetch->key, latecomer.owner, std::move(latecomer.completion));
}

void ImageCache::onWorker(std::function<QImage()> work, Completion completion)
{
    worker.start([this, work = std::move(work), completion = std::move(completion)]() mutable {
        QMetaObject::invokeMethod(
            this, [image = work(), completion = std::move(completion)] { completion(image); }, Qt::QueuedConnection);
    });
}

QString ImageCache::pathOf(const QString& key) const
{
    // The name is 64 hexadecimal digits, whatever the address's length or slashes.
    return directory + '/' + QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex();
}
