#pragma once

#include <QLockFile>

/// Keeps a second copy of the application off the data folder while this one runs: both would write the account
/// store and the child's database over each other.
class DataFolderLock {
public:
    /// Takes the lock in the data folder. A lock that a copy which has died left behind is taken over.
    DataFolderLock();

    /// Whether another running copy holds the folder; then nothing of it has been written. A folder that cannot hold
    /// the lock (a read-only one) cannot be written over by two copies, and is no one's.
    bool isTakenByAnotherCopy() const { return file.error() == QLockFile::LockFailedError; }

private:
    QLockFile file;
};
