#pragma once

namespace allocator {

/// Sets the allocator up as the application runs with it. Called first thing in main(), before any thread starts.
void setUp();

} // namespace allocator
