#pragma once

#include <QPointer>

/// Wraps a callback so that it does nothing once its owner is gone.
template<class Callback>
auto whileAlive(const QObject* owner, Callback callback)
{
    return [owner = QPointer(owner), callback = std::move(callback)]<class... Arguments>(
               Arguments&&... arguments) -> std::enable_if_t<std::is_invocable_v<const Callback&, Arguments...>> {
        if (owner)
            callback(std::forward<Arguments>(arguments)...);
    };
}
