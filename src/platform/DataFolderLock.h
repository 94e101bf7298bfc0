#pragma once

#include <QString>

/// Keeps a second copy of the application off the data folder while this one runs: both would write the account
/// store and the child's database over each other. The lock is one file that stays in the folder, locked with flock()
/// for as long as the copy that holds it runs; the system lets go of it when that copy ends, however it ends. A copy
/// that cannot hold the folder still starts, but writes nothing under it: what it receives lives in memory for the run.
class DataFolderLock {
public:
    enum class State {
        /// This copy holds the folder and writes in it.
        Held,
        /// A running copy holds it. Nothing of the folder has been written.
        TakenByAnotherCopy,
        /// What lies where the lock goes is no plain file: a folder, a link or a pipe. It is left as it is.
        NotAFile,
        /// The folder cannot hold a lock, being read-only or missing, so this copy leaves it as it is.
        CannotBeHeld,
    };

    /// Takes the lock in the data folder, making its file when there is none yet.
    DataFolderLock();
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State state() const { return m_state; }
    bool isTakenByAnotherCopy() const { return m_state == State::TakenByAnotherCopy; }

    /// Whether this process may write under the data folder: it holds the folder, or no copy of the application has
    /// asked for it (a tool, a test).
    static bool mayWrite();
    /// What the parent is told, in place of the word on a disk that refuses writes, when something at the lock's path
    /// keeps this copy from the folder; empty otherwise.
    static QString whyNothingIsSaved();
    static QString path();

private:
    State take();

    int descriptor = -1;
    State m_state = State::CannotBeHeld;
};
