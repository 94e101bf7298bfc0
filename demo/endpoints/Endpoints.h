#pragma once

namespace demo {

class DemoService;

/// Calls the `add<Name>Endpoints` of every file <Name>Endpoints.cpp in this folder. The build writes it.
void addAllEndpoints(DemoService& service);

} // namespace demo
