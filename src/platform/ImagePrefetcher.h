#pragma once

#include "platform/ImageCache.h"

/// Fetches a list of pictures into the image cache and tells their sizes. It holds none of them, so that a long list
/// does not fill the memory: one that is drawn later is read back with `ImageCache::storedImage`.
class ImagePrefetcher : public QObject {
    Q_OBJECT

public:
    /// The pixel sizes of the pictures by the address as it was given. Those that could not be had are missing.
    using Sizes = QHash<QString, QSize>;

    explicit ImagePrefetcher(QObject* parent = nullptr, ImageCache& cache = ImageCache::shared());

    /// Replaces a running prefetch. An empty list finishes at once.
    void prefetch(const QStringList& addresses);
    /// Stops the downloads; neither signal follows.
    void cancel();

signals:
    /// Sent after each address, whether or not it gave a picture.
    void progressed(int finishedCount, int total);
    void finished(const ImagePrefetcher::Sizes& sizes);

private:
    void loadNext();
    void record(const QString& address, const QImage& image);

    ImageCache& cache;
    QStringList waiting;
    Sizes sizes;
    int finishedCount = 0;
    int total = 0;
};
