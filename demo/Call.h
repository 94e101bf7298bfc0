#pragma once

#include "demo/Accounts.h"
#include "demo/http/Request.h"
#include "demo/school/Pupil.h"

namespace demo {

class DemoService;

/// What the service remembers of one cookie.
struct Session {
    Account* account = nullptr;
    /// The current child; none while the account has no child.
    const Pupil* child = nullptr;
};

/// A request as its endpoint sees it: with the path's ":name" segments among the parameters, and its sender.
struct Call : Request {
    DemoService& service;
    /// Only an endpoint for anyone is ever called without one.
    Session* session = nullptr;

    Account& account() const { return *session->account; }
    const Pupil& child() const { return *session->child; }
    const School& school() const { return *child().school; }
};

} // namespace demo
