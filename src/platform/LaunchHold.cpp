#include "platform/LaunchHold.h"

#include <QPointer>

#include <vector>

namespace launchHold {
namespace {

struct Held {
    QPointer<const QObject> context;
    std::function<void()> work;
};

bool holding = false;

std::vector<Held>& held()
{
    static std::vector<Held> works;
    return works;
}

void runHeld()
{
    std::vector<Held> works = std::exchange(held(), {});
    for (auto entry = works.begin(); entry != works.end(); ++entry) {
        if (entry->context)
            entry->work();
        // The work held the launch again: the rest waits, ahead of whatever is asked for meanwhile.
        if (holding) {
            held().insert(held().begin(), std::make_move_iterator(std::next(entry)),
                          std::make_move_iterator(works.end()));
            return;
        }
    }
}

} // namespace

void begin()
{
    holding = true;
}

void release()
{
    if (!std::exchange(holding, false))
        return;
    // Whatever the work asks for now runs at once.
    runHeld();
}

void releaseAfter(const std::function<void()>& work)
{
    const bool wasHolding = std::exchange(holding, false);
    work();
    if (wasHolding && !holding)
        runHeld();
}

void drop()
{
    held().clear();
}

bool isHolding()
{
    return holding;
}

void whenReleased(const QObject* context, std::function<void()> work)
{
    if (holding)
        held().push_back({context, std::move(work)});
    else
        work();
}

} // namespace launchHold
