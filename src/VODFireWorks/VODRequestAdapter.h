#pragma once

#include "VODFireWorks/VODRequest.h"
#include "VODFireWorks/VODResponse.h"

#include <functional>

/// The application's say in every fired request: when it is sent, how often, and whether its reply is a success.
class VODRequestAdapter {
public:
    using Completion = std::function<void(bool succeeded, const VODResponse& response)>;

    virtual ~VODRequestAdapter() = default;

    /// Runs `completion` at most once, and never before it returns.
    virtual void perform(const VODRequest& request, Completion completion) = 0;
};
