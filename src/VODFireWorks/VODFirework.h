#pragma once

#include "VODFireWorks/VODRequest.h"
#include "VODFireWorks/VODResponse.h"

#include <functional>

/// One request with the blocks for its outcome. It is a value: firing sends a copy, which lives until one of the
/// blocks has been given it.
class VODFirework : public VODRequest {
public:
    using Block = std::function<void(VODFirework& finished)>;
    using VODRequest::VODRequest;

    /// Stores the blocks without sending, for a member of a chain. Either may be empty.
    void setSuccessBlock(Block success, Block failure);
    void fire() const;
    void fireWithSuccessBlock(Block success, Block failure);

    const VODResponse& response() const { return m_response; }
    /// The whole reply; null when it carried no JSON.
    const Json& responseJSONObject() const { return m_response.json; }

    /// Called from this request's own block, ends its chain: no later member is sent and no chain block runs.
    void breakChain() { breaksChain = true; }
    /// As a member of a join, this request's failure does not fail the join. Being dropped still does.
    void allowFailure() { mayFail = true; }
    /// The request layer gave it up, sent or not, and it failed without a reply.
    bool isDropped() const { return m_response.isDropped; }

private:
    friend class VODChainFirework;
    friend class VODJoinFirework;
    using Continuation = std::function<void(bool succeeded, VODFirework& finished)>;

    void fireThen(Continuation next) const;

    Block successBlock;
    Block failureBlock;
    VODResponse m_response;
    bool breaksChain = false;
    bool mayFail = false;
    /// In a join, the member failed and may not.
    bool hasFailed = false;
};
