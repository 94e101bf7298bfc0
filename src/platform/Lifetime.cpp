#include "platform/Lifetime.h"

#include <QSet>

namespace {

using Objects = QSet<const QObject*>;

/// Set while `abandon` gives callbacks up: their owners, and the ancestors of those.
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

void noteWaitingInVain(const QObject* owner)
{
    for (const QObject* waiting = owner; waiting; waiting = waiting->parent())
        waitingInVain->insert(waiting);
}

} // namespace

bool CallbackOwner::mayRun() const
{
    if (!object)
        return false;
    if (!waitingInVain)
        return true;
    noteWaitingInVain(object);
    return false;
}

CallbackOwner::~CallbackOwner()
{
    if (waitingInVain)
        noteWaitingInVain(object);
}

void abandon(const std::function<void()>& giveUp)
{
    Objects objects;
    Objects* const outer = std::exchange(waitingInVain, &objects);
    giveUp();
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
