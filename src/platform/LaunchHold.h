#pragma once

#include <functional>

class QObject;

/// What a launch starts but its first frame does not draw (requests, connections, watching the network) waits until
/// the window has drawn that frame, so that the frame comes sooner. The transports ask here; nobody else needs to.
namespace launchHold {

/// Holds work from now until `release`. Begun by held work as the hold ends, it holds the work after it too.
void begin();
/// Runs the held work, in the order it came, and holds nothing more.
void release();
/// Runs `work` while nothing is held, so that what it asks for runs at once, then releases the held work, if any. For
/// held work that began the hold again to wait for something that all the rest needs first.
void releaseAfter(const std::function<void()>& work);
/// Forgets the held work without running it, for the launch ends before its first frame. What is asked for from now
/// on is held as before, until `release`; a process that is quitting never gets there.
void drop();
bool isHolding();
/// Runs `work` now, or, while work is held, once the hold ends. It is dropped when `context` is destroyed first.
void whenReleased(const QObject* context, std::function<void()> work);

} // namespace launchHold
