#pragma once

#include <QString>

/// The application's own folders, which only their owner can enter. Each is made when it is asked for.
namespace paths {

/// `QUILLMARK_HOME`, or else "quillmark" in the user's data folder. All the others lie in it.
QString home();
QString preferences();
/// Where `preferences()` lies, without making it: a file that is only read needs no folder.
QString preferencesLocation();
QString library();
QString documents();
QString caches();

/// Makes a folder that only its owner can enter, with any that lead to it, and gives its path.
QString folder(const QString& path);

/// Whether `QUILLMARK_HOME` is set.
bool isRelocated();

/// Whether the file or folder may be changed: anything outside the data folder, and all in it while this copy holds it.
bool mayWrite(const QString& path);
/// Removes a file or a link, or a folder with all it holds, where `mayWrite` allows.
bool remove(const QString& path);

/// Replaces a file in one step; when that fails the old one stays as it was. In the data folder the file is its
/// owner's alone; elsewhere it is the user's own file, with the permissions of a file that it replaces, or else of the
/// umask.
bool writeAtomically(const QString& path, const QByteArray& bytes);
/// Replaces a file in one step without waiting for the disk to keep it: after a crash it may be missing or hold
/// anything, so only for what can be made again and is checked when read.
bool replaceWithoutSyncing(const QString& path, const QByteArray& bytes);
/// Empty when the file cannot be read.
QByteArray read(const QString& path);

} // namespace paths
