#pragma once

#include <QPointer>

#include <functional>

/// What a `whileAlive` callback knows of its owner. Being destroyed is how it takes part in `abandon`.
struct CallbackOwner {
    QPointer<const QObject> object;

    ~CallbackOwner();
};

/// Wraps a callback so that it does nothing once its owner is gone.
template<class Callback>
auto whileAlive(const QObject* owner, Callback callback)
{
    return [owner = CallbackOwner{owner}, callback = std::move(callback)]<class... Arguments>(
               Arguments&&... arguments) -> std::enable_if_t<std::is_invocable_v<const Callback&, Arguments...>> {
        if (owner.object)
            callback(std::forward<Arguments>(arguments)...);
    };
}

/// Gives up callbacks that will never run. `destroyCallbacks` destroys whatever holds them; the owners of the
/// `whileAlive` callbacks that went with it, however deeply they were wrapped, are then told to stop waiting.
void abandon(const std::function<void()>& destroyCallbacks);

/// Runs the action whenever callbacks of the observer, or of one of its descendants, have been abandoned.
void whenAbandoned(QObject* observer, std::function<void()> action);
