#pragma once

#include <QPointer>

#include <functional>

/// What a `whileAlive` callback knows of its owner. Being called or destroyed is how it takes part in `abandon`.
struct CallbackOwner {
    QPointer<const QObject> object;

    /// Whether the callback may run: its owner lives, and no `abandon` is under way.
    bool mayRun() const;
    ~CallbackOwner();
};

/// Wraps a callback so that it does nothing once its owner is gone.
template<class Callback>
auto whileAlive(const QObject* owner, Callback callback)
{
    return [owner = CallbackOwner{owner}, callback = std::move(callback)]<class... Arguments>(
               Arguments&&... arguments) -> std::enable_if_t<std::is_invocable_v<const Callback&, Arguments...>> {
        if (owner.mayRun())
            callback(std::forward<Arguments>(arguments)...);
    };
}

/// Gives up callbacks whose answer will never come. `giveUp` destroys whatever holds them, or runs them with an
/// outcome that says so. The `whileAlive` callbacks that it reaches either way don't run, and their owners, however
/// deeply they were wrapped, are then told to stop waiting.
void abandon(const std::function<void()>& giveUp);

/// Runs the action whenever callbacks of the observer, or of one of its descendants, have been abandoned.
void whenAbandoned(QObject* observer, std::function<void()> action);
