#pragma once

namespace demo {

/// The launch advertisement: `service.state<BootPage>()`.
struct BootPage {
    /// While there is none, its request is answered with code 1.
    bool isOffered = true;
};

} // namespace demo
