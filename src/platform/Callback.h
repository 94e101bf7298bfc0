#pragma once

// Ahead of <concepts>, on which moc fails when it is the first header it meets.
#include <QtGlobal>

#include <concepts>
#include <functional>

/// An operation's callback. One that was left empty (`{}`) does nothing when called, and a function that has no use
/// for the arguments may leave them out.
template<class... Args>
class Callback {
public:
    Callback() = default;

    template<class Function>
    requires(!std::same_as<Function, Callback>) &&
        (std::invocable<Function&, Args...> || std::invocable<Function&>)Callback(Function callable)
    {
        if constexpr (std::invocable<Function&, Args...>)
            function = std::move(callable);
        else
            function = [callable = std::move(callable)](Args...) mutable { callable(); };
    }

    void operator()(Args... args) const
    {
        if (function)
            function(std::forward<Args>(args)...);
    }

private:
    std::function<void(Args...)> function;
};
