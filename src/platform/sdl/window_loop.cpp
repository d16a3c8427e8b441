#include "platform/sdl/window_loop.h"

#include <thread>

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/object/world.h"
#include "engine/render/drawing.h"
#include "platform/posix/host.h"
#include "platform/sdl/sdl_device.h"

namespace Platform {
namespace {

using namespace Engine;
using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;
using FloatSeconds = std::chrono::duration<float>;

/// Once nothing has happened for a while, frames come this rarely. Input still wakes the loop at once.
constexpr auto kStillAfter = 500ms;
constexpr auto kStillFramePeriod = 50ms;
/// Changing the window's size while the player drags its edge would fight the desktop.
constexpr auto kResizeSettles = 300ms;

Key KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: return Key::None;
    }
}

class WindowLoop {
public:
    WindowLoop(World& world, SdlDevice& device) : world_(world), device_(device), window_(device.Window()) {}

    void Run() {
        window_.Show();
        RunFrame();
        // After the first picture, so as not to delay it, and before the first sound.
        device_.GetAudio();
        while (!world_.QuitRequested()) {
            WaitForNextFrame();
            RunFrame();
        }
    }

private:
    void RunFrame() {
        const auto now = SteadyClock::now();
        for (SDL_Event event; SDL_PollEvent(&event);) {
            Handle(event);
            lastChange_ = now;
        }
        if (resizedAt_ && now - *resizedAt_ > kResizeSettles) {
            resizedAt_.reset();
            window_.RestoreShape();
        }

        const float seconds = FloatSeconds(now - std::exchange(frameStart_, now)).count();
        // The frame itself moves the wall clock on by its length.
        WallClock::Set(Host::UtcNow().AddSeconds(-seconds), Host::UtcOffset());
        const std::int64_t presented = Drawing::PresentedCount();
        world_.Frame(seconds);
        if (Drawing::PresentedCount() != presented || Input::HasPending()) lastChange_ = now;

        if (Input::WantsText() != static_cast<bool>(SDL_IsTextInputActive())) {
            Input::WantsText() ? SDL_StartTextInput() : SDL_StopTextInput();
        }
    }

    void WaitForNextFrame() {
        const FloatSeconds period(device_.pacing.FrameSeconds(device_.facts.refreshRate));
        // Counted from when the last frame was due, so that oversleeping does not add up; but lost time is not made up.
        frameDue_ = std::max(frameDue_ + std::chrono::round<SteadyClock::duration>(period), SteadyClock::now());
        std::this_thread::sleep_until(frameDue_);

        if (frameStart_ - lastChange_ < kStillAfter && !minimized_) return;
        // Once the picture has settled, what loading and the change left behind is given back.
        if (tidiedAfter_ != lastChange_) {
            tidiedAfter_ = lastChange_;
            Host::ReturnFreeMemory();
        }
        const auto rest =
            std::chrono::ceil<std::chrono::milliseconds>(frameStart_ + kStillFramePeriod - SteadyClock::now());
        if (rest > 0ms) SDL_WaitEventTimeout(nullptr, static_cast<int>(rest.count()));
        frameDue_ = SteadyClock::now();
    }

    /// SDL reports the first finger as the left mouse button, so touch needs no events of its own.
    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return world_.RequestQuit();
            case SDL_WINDOWEVENT: return Handle(event.window);
            case SDL_MOUSEMOTION: return Input::FeedPointerMove(window_.ScreenPoint(event.motion.x, event.motion.y));
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return Handle(event.button);
            case SDL_MOUSEWHEEL: return Input::FeedWheel({event.wheel.preciseX, event.wheel.preciseY});
            case SDL_KEYDOWN: return Handle(event.key);
            case SDL_TEXTINPUT: return Input::FeedText(event.text.text);
            default: return;
        }
    }

    void Handle(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT) return;
        const Vec2 point = window_.ScreenPoint(event.x, event.y);
        event.state == SDL_PRESSED ? Input::FeedPointerDown(point) : Input::FeedPointerUp(point);
    }

    static void Handle(const SDL_KeyboardEvent& event) {
        const Key key = KeyOf(event.keysym.sym);
        if (key != Key::None && !(event.repeat && key == Key::Back)) Input::FeedKey(key);
    }

    /// A window that is still in view stays in the foreground when another one takes the keyboard.
    void Handle(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: resizedAt_ = SteadyClock::now(); [[fallthrough]];
            case SDL_WINDOWEVENT_DISPLAY_CHANGED: window_.Describe(device_.facts); [[fallthrough]];
            case SDL_WINDOWEVENT_EXPOSED: return Drawing::Invalidate();
            case SDL_WINDOWEVENT_MINIMIZED: return SetMinimized(true);
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED: return SetMinimized(false);
            default: return;
        }
    }

    void SetMinimized(bool minimized) {
        minimized_ = minimized;
        world_.SetForeground(!minimized);
    }

    World& world_;
    SdlDevice& device_;
    SdlWindow& window_;
    SteadyClock::time_point frameStart_ = SteadyClock::now();
    SteadyClock::time_point frameDue_ = frameStart_;
    SteadyClock::time_point lastChange_ = frameStart_;
    std::optional<SteadyClock::time_point> resizedAt_;
    std::optional<SteadyClock::time_point> tidiedAfter_;
    bool minimized_ = false;
};

}  // namespace

void RunInWindow(World& world, SdlDevice& device) { WindowLoop(world, device).Run(); }

}  // namespace Platform
