#pragma once

#include "platform/Json.h"

#include <QObject>

/// In-process notifications by name. Observers run at once, in the order in which they were added.
class NotificationCenter : public QObject {
    Q_OBJECT

public:
    static NotificationCenter& defaultCenter();

    static void post(const QString& name, const Json& userInfo = {});

    /// Observes for as long as the observer lives. The action takes the user information or nothing, and may be a
    /// member function of the observer.
    template<class Observer, class Action>
    static QMetaObject::Connection observe(const QString& name, Observer* observer, Action action)
    {
        return connect(&defaultCenter(), &NotificationCenter::posted, observer,
                       [=](const QString& postedName, const Json& userInfo) {
                           if (postedName != name)
                               return;
                           if constexpr (std::is_member_function_pointer_v<Action>)
                               deliver(std::bind_front(action, observer), userInfo);
                           else
                               deliver(action, userInfo);
                       });
    }

signals:
    void posted(const QString& name, const Json& userInfo);

private:
    template<class Action>
    static void deliver(const Action& action, const Json& userInfo)
    {
        if constexpr (std::is_invocable_v<Action, Json>)
            action(userInfo);
        else
            action();
    }
};
