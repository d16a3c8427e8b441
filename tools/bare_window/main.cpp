#include <chrono>
#include <thread>

#include "platform/sdl/sdl_graphics.h"
#include "platform/sdl/sdl_window.h"

/// Opens a window as the game does, with the same renderer, presents one picture of the game's ground colour and then
/// waits to be killed.
int main() {
    const Engine::Vec2Int size(540, 960);
    Platform::SdlWindow window("Bare window", size);
    const std::unique_ptr<Engine::Graphics> graphics = Platform::MakeWindowGraphics(window.Handle());
    window.Show();

    Engine::DrawList list;
    list.size = size;
    list.background = {0x1C, 0x1A, 0x52, 0xFF};
    graphics->Submit(list);
    graphics->Present();
    for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
}
