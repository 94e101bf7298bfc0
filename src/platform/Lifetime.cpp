#include "platform/Lifetime.h"

#include <QSet>

namespace {

using Objects = QSet<const QObject*>;

/// Set while `abandon` destroys callbacks: their owners, and the ancestors of those.
thread_local Objects* waitingInVain = nullptr;

class Announcer : public QObject {
    Q_OBJECT

public:
    static Announcer& instance()
    {
        static Announcer announcer;
        return announcer;
    }

signals:
    void abandoned(const QSet<const QObject*>& objects);
};

} // namespace

CallbackOwner::~CallbackOwner()
{
    if (!waitingInVain)
        return;
    for (const QObject* waiting = object; waiting; waiting = waiting->parent())
        waitingInVain->insert(waiting);
}

void abandon(const std::function<void()>& destroyCallbacks)
{
    Objects objects;
    Objects* const outer = std::exchange(waitingInVain, &objects);
    destroyCallbacks();
    waitingInVain = outer;
    emit Announcer::instance().abandoned(objects);
}

void whenAbandoned(QObject* observer, std::function<void()> action)
{
    QObject::connect(&Announcer::instance(), &Announcer::abandoned, observer,
                     [observer, action = std::move(action)](const Objects& objects) {
                         if (objects.contains(observer))
                             action();
                     });
}

#include "Lifetime.moc"
