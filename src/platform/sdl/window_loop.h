#pragma once

namespace Engine {
class World;
}

namespace Platform {

class SdlDevice;

/// Shows the window and runs the world's frames in real time, until the window is closed, a signal asks the process to
/// end or the world asks to quit.
void RunInWindow(Engine::World& world, SdlDevice& device);

}  // namespace Platform
