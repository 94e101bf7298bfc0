/*
 * Fires the members one by one: each continuation stores the finished member in its own copy of
 * the chain and fires the next from there.
 */
#include "VODFireWorks/VODChainFirework.h"

VODChainFirework::VODChainFirework(QList<VODFirework> fireworks)
    : members(std::move(fireworks))
{
}

void VODChainFirework::fire() const
{
    fireFrom(0);
}

void VODChainFirework::fireWithSuccessBlock(SuccessBlock success, FailureBlock failure)
{
    successBlock = std::move(success);
    failureBlock = std::move(failure);
    fire();
}

void VODChainFirework::fireFrom(qsizetype index) const
{
    // An empty chain gets here at once, so its success block runs before the call returns.
    if (index == members.size()) {
        if (successBlock)
            successBlock(*this);
        return;
    }
    members[index].fireThen([chain = *this, index](bool succeeded, VODFirework& finished) mutable {
        chain.members[index] = finished;
        if (succeeded)
            chain.fireFrom(index + 1);
        else if (chain.failureBlock)
            chain.failureBlock(chain, finished);
    });
}
