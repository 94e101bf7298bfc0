#pragma once

#include <QString>

#include <functional>

/// A callback that may be left out; the outcome is then not reported.
template<class... Arguments>
class IMCallback : public std::function<void(Arguments...)> {
public:
    using std::function<void(Arguments...)>::function;

    void operator()(Arguments... arguments) const
    {
        if (*this)
            std::function<void(Arguments...)>::operator()(arguments...);
    }
};

using IMSuccess = IMCallback<>;
/// A negative code and a message.
using IMFailure = IMCallback<int, const QString&>;
/// A message alone.
using IMTextFailure = IMCallback<const QString&>;
