#pragma once

#include "VODFireWorks/VODRequest.h"

/// Whose work a request is. The request gate drops a request, sent or not, when its owner changes.
enum class KWRequestOwner {
    /// The current child's data: a change of child or of parent ends it.
    Child,
    /// The parent's account itself, such as its password or phone number: it outlives a change of child, and only
    /// another parent's sign-in or a sign-out ends it.
    Account,
};

/// What a request does to who is current on the service.
enum class KWSessionChange {
    None,
    /// Opens a session, on the account's default child.
    Opens,
    /// Gives the signed-in account a phone number or a child ("studentId"). A session without a child takes that one.
    Binds,
    /// Moves the session to another of the account's children, the one of its "studentId".
    MovesToChild,
};

/// How the request gate treats a request. It is given where the request is made, and travels in the request's `tag`.
struct KWRequestRole {
    KWRequestOwner owner = KWRequestOwner::Child;
    KWSessionChange change = KWSessionChange::None;
    /// A session request made for whoever is signed in, and not for someone who typed a login: a sign-out or another
    /// sign-in drops it.
    bool renews = false;

    /// A request of the parent's account.
    static constexpr KWRequestRole ofAccount() { return {.owner = KWRequestOwner::Account}; }
    /// A request that changes who is current on the service; it is the account's.
    static constexpr KWRequestRole changing(KWSessionChange change, bool renews = false)
    {
        return {.owner = KWRequestOwner::Account, .change = change, .renews = renews};
    }

    /// The role that `mark` gave the request; a request never marked is the child's.
    static KWRequestRole of(const VODRequest& request);
    void mark(VODRequest& request) const;

    bool operator==(const KWRequestRole&) const = default;
};
