#include "net/KWRequestRole.h"

namespace {

// The tag's bits: the owner, the renewal, and the change of session above them.
constexpr int accountBit = 1;
constexpr int renewalBit = 2;
constexpr int changeShift = 2;

} // namespace

KWRequestRole KWRequestRole::of(const VODRequest& request)
{
    return {.owner = request.tag & accountBit ? KWRequestOwner::Account : KWRequestOwner::Child,
            .change = KWSessionChange(request.tag >> changeShift),
            .renews = bool(request.tag & renewalBit)};
}

void KWRequestRole::mark(VODRequest& request) const
{
    request.tag =
        (owner == KWRequestOwner::Account ? accountBit : 0) | (renews ? renewalBit : 0) | int(change) << changeShift;
}
