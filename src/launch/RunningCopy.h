#pragma once

#include <QLocalServer>

#include <functional>

/// How a second start on the same data folder reaches the copy that holds it: over a local socket that only this user
/// can open, named from the data folder, the copy that holds the folder raises its window when another start asks it
/// to.
class RunningCopy : public QObject {
    Q_OBJECT

public:
    /// Answers every start that asks, from this user, by running `raise`. Call it only while holding the data folder:
    /// a socket of that name that is still there was then left by a copy that has ended.
    explicit RunningCopy(std::function<void()> raise);

    bool isListening() const { return server.isListening(); }

    /// Asks the copy that holds the data folder to raise its window, and waits a few seconds at most for it to say that
    /// it has, retrying while it may still be starting. False when no copy of this user answers.
    static bool askToRaise();
    /// Where the socket lies: in the user's runtime folder, or else the temporary one under a name that holds the uid.
    static QString serverName();

private:
    void answer(QLocalSocket* socket);

    QLocalServer server;
    std::function<void()> raise;
};
