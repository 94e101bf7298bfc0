#pragma once

#include "VODFireWorks/VODRequest.h"
#include "VODFireWorks/VODResponse.h"

#include <functional>

/// The application's say in every fired request: when it is sent, how often, and whether its reply is a success.
class VODRequestAdapter {
public:
    using Completion = std::function<void(bool succeeded, const VODResponse& response)>;

    virtual ~VODRequestAdapter() = default;

    /// Runs `completion` exactly once, and never before it returns. A request that it gives up fails with a response
    /// that `isDropped`.
    virtual void perform(const VODRequest& request, Completion completion) = 0;
};
