#pragma once

#include "VODFireWorks/VODFirework.h"

#include <memory>

/// Requests sent together, whose outcome is told once every one has finished. Each member's own block runs as its reply
/// arrives; the join's block runs after the block of the member that finished last. The join fails with the first
/// member, in their order, that was dropped, and otherwise with the first that failed without `allowFailure`. A
/// member that breaks the chain from its block ends the join: no join block runs. Like a request it is a value, and
/// firing sends a copy.
class VODJoinFirework {
public:
    using SuccessBlock = std::function<void(const VODJoinFirework& join)>;
    using FailureBlock = std::function<void(const VODJoinFirework& join, const VODFirework& failed)>;

    explicit VODJoinFirework(QList<VODFirework> fireworks);

    /// Either block may be empty.
    void fireWithSuccessBlock(SuccessBlock success, FailureBlock failure);

    /// The members. In the join that a block is given, all hold their replies.
    const QList<VODFirework>& fireworkArr() const { return members; }

private:
    struct Firing;

    QList<VODFirework> members;
};
