#include "platform/DataFolderLock.h"

#include "platform/Paths.h"

DataFolderLock::DataFolderLock()
    : file(paths::home() + "/quillmark.lock")
{
    // Only a holder that is no longer running makes the lock stale, however long a copy has been running.
    file.setStaleLockTime(0);
    file.tryLock();
}
