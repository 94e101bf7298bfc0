#pragma once

#include "net/KWNetWorkError.h"

#include <concepts>
#include <functional>

/// A service's callback. One that was left empty (`{}`) does nothing when called, and a function that has no use
/// for the arguments may leave them out.
template<class... Args>
class KWCallback {
public:
    KWCallback() = default;

    template<class Function>
    requires(!std::same_as<Function, KWCallback>) &&
        (std::invocable<Function&, Args...> || std::invocable<Function&>)KWCallback(Function callable)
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

/// `KWSuccess<>` carries nothing, `KWSuccess<ChildList>` a `const ChildList&`.
template<class... Results>
using KWSuccess = KWCallback<const Results&...>;
using KWFailure = KWCallback<const KWNetWorkError&>;
