#pragma once

#include "VODFireWorks/VODFirework.h"

/// Requests sent one after the other. Each member's own block runs before the chain goes on, and the first failure
/// ends it. Like a request it is a value, and firing sends a copy.
class VODChainFirework {
public:
    using SuccessBlock = std::function<void(const VODChainFirework& chain)>;
    using FailureBlock = std::function<void(const VODChainFirework& chain, const VODFirework& failed)>;

    explicit VODChainFirework(QList<VODFirework> fireworks);

    void fire() const;
    /// Either block may be empty.
    void fireWithSuccessBlock(SuccessBlock success, FailureBlock failure);

    /// The members. In the chain that a block is given, those that have finished hold their replies.
    const QList<VODFirework>& fireworkArr() const { return members; }

private:
    void fireFrom(qsizetype index) const;

    QList<VODFirework> members;
    SuccessBlock successBlock;
    FailureBlock failureBlock;
};
