#include "net/KWSessionState.h"

// Anything but an outcome that the application took leaves the session unknown: a failure code, a lost reply or a
// refusal does not prove that nothing moved.
KWSessionState KWSessionState::after(KWSessionChange change, Outcome outcome, const QString& named) const
{
    if (change == KWSessionChange::None)
        return *this;
    if (outcome != Outcome::Taken)
        return unknown();
    switch (change) {
    case KWSessionChange::Opens:
    case KWSessionChange::MovesToChild:
        return named.isEmpty() ? unknown() : known(named);
    case KWSessionChange::Binds:
        // A binding gives a child only to a session that has none, and its reply names no child: a session known to
        // serve a child goes on serving it.
        return m_kind == Kind::Known ? *this : unknown();
    case KWSessionChange::None:
        break;
    }
    return *this;
}
