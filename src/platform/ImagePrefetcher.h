#pragma once

#include "platform/ImageCache.h"

/// Fetches a list of pictures into the image cache and holds on to them, so that none is evicted before it is used.
class ImagePrefetcher : public QObject {
    Q_OBJECT

public:
    /// Pictures by the address as it was given. Those that could not be had are missing.
    using Images = QHash<QString, QImage>;

    explicit ImagePrefetcher(QObject* parent = nullptr, ImageCache& cache = ImageCache::shared());

    /// Replaces a running prefetch. An empty list finishes at once.
    void prefetch(const QStringList& addresses);
    /// Stops the downloads; neither signal follows.
    void cancel();

signals:
    /// Sent after each address, whether or not it gave a picture.
    void progressed(int finishedCount, int total);
    void finished(const ImagePrefetcher::Images& images);

private:
    void loadNext();
    void record(const QString& address, const QImage& image);

    ImageCache& cache;
    QStringList waiting;
    Images images;
    int finishedCount = 0;
    int total = 0;
};
