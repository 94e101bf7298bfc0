#pragma once

#include <QtGlobal>

#include <functional>

class QObject;

/// What the application keeps only to save time, all of it in `paths::caches()`: downloaded pictures, drawn artwork and
/// the launch advertisement fitted to the screen. Each can be made again from what lies elsewhere: the pictures are
/// downloaded again, the artwork is drawn from its resources, the advertisement is fitted from its picture in
/// `paths::documents()`.
namespace caches {

/// The size of the files in bytes.
qint64 diskSize();
/// Removes the files on a worker, and then calls `completion` on the main thread, unless `owner` has gone by then.
void clearDisk(QObject* owner, std::function<void()> completion);

} // namespace caches
