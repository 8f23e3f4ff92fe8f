#pragma once
// Whether the embedded web browser (the map) can start in this process.
// Its engine refuses to run as the administrator (root on Linux) with its
// process sandbox on, and then ends the whole program; asking first lets
// the program say so and go on without the map.

#include <optional>
#include <string>

namespace caelumetra::platform {

// The Spanish reason the embedded browser cannot start here, or nullopt:
// on Linux, a process running as root whose environment does not turn the
// engine's sandbox off (QTWEBENGINE_DISABLE_SANDBOX=1, or --no-sandbox in
// QTWEBENGINE_CHROMIUM_FLAGS). The sandbox is never turned off here: that
// is the administrator's decision.
std::optional<std::string> MotivoSinNavegador();

}  // namespace caelumetra::platform
