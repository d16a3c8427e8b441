#pragma once

#include <iosfwd>

#include "engine/object/world.h"
#include "platform/headless/headless_device.h"
#include "platform/sdl/photographer.h"
#include "state.h"

namespace Brannoc::Drive {

/// Carries out commands on a world, acting only as a finger and a device would.
class Driver {
public:
    Driver(Engine::World& world, Platform::HeadlessDevice& device, Platform::Photographer& photographer)
        : world_(world), device_(device), photographer_(photographer) {}

    /// Answers each line until the input ends or the app quits.
    void Serve(std::istream& input, std::ostream& output);

private:
    Json Answer(std::string_view line);
    /// Raises `std::invalid_argument`, having done nothing, for a command that is not understood.
    void Perform(std::string_view command, std::string_view arguments, Json& answer);

    Engine::World& world_;
    Platform::HeadlessDevice& device_;
    Platform::Photographer& photographer_;
};

}  // namespace Brannoc::Drive
