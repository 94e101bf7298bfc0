#pragma once

namespace logging {

/// Gives Qt's messages the application's line format on the console.
void installConsoleLogger();

} // namespace logging
