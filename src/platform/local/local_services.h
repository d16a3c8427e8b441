#pragma once

namespace Platform {

/// Gives the current world a local stand-in for each outside service. The app, the driver and the tests all call it.
void InstallLocalServices();

}  // namespace Platform
