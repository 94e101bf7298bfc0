#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QThreadPool>

#include <functional>
#include <memory>

/// Downloads pictures over http and https and keeps them in memory and on disk. A picture is a PNG, JPEG, GIF or WebP
/// file of at most `pictureDownload::maxBytes`.
/// Addresses are given as the server sent them; the cache escapes them itself.
class ImageCache : public QObject {
    Q_OBJECT

public:
    /// Receives the picture, or a null image when there is none to be had.
    using Completion = std::function<void(const QImage&)>;

    static ImageCache& shared();
    explicit ImageCache(QString directory, QObject* parent = nullptr);
    ~ImageCache() override;

    /// Answers later, on the main thread, unless `owner` has gone or cancelled by then.
    /// Loads of one address share one download.
    void load(const QString& address, QObject* owner, Completion completion);
    /// Drops the owner's loads unanswered, and stops the downloads that nobody else waits for.
    void cancel(QObject* owner);
    /// Stops every running download; those who waited get a null image.
    void cancelDownloads();

    /// Whether no picture is on its way.
    bool isIdle() const { return fetches.isEmpty(); }
    QImage imageInMemory(const QString& address) const;
    /// The picture as it was stored on disk; null when none is. Safe on any thread.
    QImage storedImage(const QString& address) const;
    /// The size of the stored files in bytes.
    qint64 diskSize() const;
    void clearDisk(QObject* owner, std::function<void()> completion);

private:
    struct Waiter {
        QPointer<QObject> owner;
        Completion completion;
    };
    struct Fetch {
        QString key;
        QList<Waiter> waiters;
        QPointer<QNetworkReply> reply;
    };
    using FetchPtr = std::shared_ptr<Fetch>;

    void start(const FetchPtr& fetch);
    void download(const FetchPtr& fetch);
    void finish(const FetchPtr& fetch, const QImage& image);
    void onWorker(std::function<QImage()> work, Completion completion);
    QString pathOf(const QString& key) const;

    QString directory;
    QCache<QString, QImage> memory;
    QHash<QString, FetchPtr> fetches;
    QNetworkAccessManager network;
    QThreadPool worker;
};
