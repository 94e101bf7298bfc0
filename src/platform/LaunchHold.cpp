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
    for (const Held& entry : std::exchange(held(), {})) {
        if (entry.context)
            entry.work();
    }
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
