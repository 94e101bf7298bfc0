/*
 * Measures and empties the cache folder. Clearing passes from the image cache to a pool thread and
 * then to the main thread, where the completion runs.
 */
#include "platform/Caches.h"

#include "platform/ImageCache.h"
#include "platform/Paths.h"

#include <QDir>
#include <QDirIterator>
#include <QPointer>
#include <QThreadPool>

namespace caches {

qint64 diskSize()
{
    qint64 total = 0;
    // Links are neither counted nor followed, so files outside the folder add nothing to the
    // total.
    QDirIterator files(paths::caches(), QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (files.hasNext())
        total += files.nextFileInfo().size();
    return total;
}

void clearDisk(QObject* owner, std::function<void()> completion)
{
    // The image cache removes its own files first, in turn with its writes; the rest goes even if the owner has gone.
    ImageCache::shared().clearDisk(QCoreApplication::instance(), [owner = QPointer(owner),
                                                                  completion = std::move(completion)] {
        QThreadPool::globalInstance()->start([owner, completion] {
            const QString folder = paths::caches();
            for (const QFileInfo& entry :
                 QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
                paths::remove(entry.filePath());
            }
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [owner, completion] {
                    // Tested on the main thread right before the call, so an owner that lives
                    // there cannot go between the test and the completion.
                    if (owner)
                        completion();
                },
                Qt::QueuedConnection);
        });
    });
}

} // namespace caches
