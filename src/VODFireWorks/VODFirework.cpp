/*
 * Sends a copy of the request through the shared host, then runs that copy's own block and, after
 * it, the continuation that a chain or join handed in.
 */
#include "VODFireWorks/VODFirework.h"

#include "VODFireWorks/VODFireworkHost.h"

void VODFirework::setSuccessBlock(Block success, Block failure)
{
    successBlock = std::move(success);
    failureBlock = std::move(failure);
}

void VODFirework::fire() const
{
    fireThen({});
}

void VODFirework::fireWithSuccessBlock(Block success, Block failure)
{
    setSuccessBlock(std::move(success), std::move(failure));
    fire();
}

void VODFirework::fireThen(Continuation next) const
{
    auto finish = [sent = *this, next = std::move(next)](bool succeeded, const VODResponse& response) mutable {
        sent.m_response = response;
        if (const Block& block = succeeded ? sent.successBlock : sent.failureBlock)
            block(sent);
        // Tested only after the block has run, because the block may call breakChain on this very
        // copy.
        if (next && !sent.breaksChain)
            next(succeeded, sent);
    };
    VODFireworkHost::sharedHost().perform(*this, std::move(finish));
}
