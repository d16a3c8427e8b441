/*
 * Opens a hidden, resizable window and keeps the picture in it to the shape the window was made
 * with. Two units are in use: the window's own, for its size and the mouse, and pixels, for
 * drawing; they differ on dense displays. `LargestPictureIn` fits the shape into a given room.
 * `Describe` uses it to report the picture's size, `ScreenPoint` to place the mouse in the
 * picture, and `RestoreShape` to bring a resized window back to the shape.
 */
#include "platform/sdl/sdl_window.h"

#include <csignal>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core.h"
#include "platform/sdl/driver_allocations.h"

namespace Platform {
namespace {

using namespace Engine;

constexpr int kDefaultWidth = 9;
constexpr int kDefaultHeight = 16;
constexpr float kShareOfDesktop = 0.88f;
constexpr int kSmallestHeight = 320;
constexpr int kIconSize = 128;

Vec2Int Scaled(Vec2Int size, float factor) { return glm::max(Vec2Int(glm::round(Vec2(size) * factor)), 1); }

// On a desktop of 1920 × 1080 the unit is min(213, 67) = 67, of which 0.88 is 58 in whole numbers,
// so the window is 522 × 928. The preset rectangle serves when SDL cannot tell the bounds.
Vec2Int SizeThatFitsTheDesktop() {
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int unit = std::min(desktop.w / kDefaultWidth, desktop.h / kDefaultHeight);
    return Vec2Int(kDefaultWidth, kDefaultHeight) *
           std::max(static_cast<int>(static_cast<float>(unit) * kShareOfDesktop), 1);
}

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

}  // namespace

SdlWindow::Video::Video() {
    // Left to itself SDL falls back on a driver that shows nothing, and the game would run unseen.
    const bool x11 = IsSet("DISPLAY");
    const bool wayland = IsSet("WAYLAND_DISPLAY");
    if (!IsSet("SDL_VIDEODRIVER")) {
        if (!x11 && !wayland)
            throw std::runtime_error("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
        // With both displays present X11 is tried first and Wayland second. A driver chosen in the
        // environment is left as it is.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, !wayland ? "x11" : x11 ? "x11,wayland" : "wayland");
    }
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    // SDL turns these into a quit event, but not when they were inherited as ignored.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    [[maybe_unused]] const DriverAllocations allocations;
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("the display cannot be opened: {}", SDL_GetError()));
    // SDL 2 can start video with text input already on, so it is switched off here.
    SDL_StopTextInput();
}

SdlWindow::Video::~Video() { SDL_Quit(); }

SdlWindow::SdlWindow(const std::string& title, std::optional<Vec2Int> size)
    : shape_(size ? *size : SizeThatFitsTheDesktop()),
      settledSize_(shape_),
      window_(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, shape_.x, shape_.y,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN),
              &SDL_DestroyWindow) {
    if (!window_) throw std::runtime_error(fmt::format("the window cannot be opened: {}", SDL_GetError()));
    // The smallest height decides: a shape of 522 × 928 gives a minimum of 180 × 320.
    const Vec2Int smallest = LargestPictureIn({shape_.x, kSmallestHeight});
    SDL_SetWindowMinimumSize(window_.get(), smallest.x, smallest.y);
}

void SdlWindow::Show() const { SDL_ShowWindow(window_.get()); }

void SdlWindow::SetIcon(const std::filesystem::path& svg) {
    SDL_RWops* file = SDL_RWFromFile(svg.c_str(), "rb");
    if (!file) return;
    if (SDL_Surface* icon = IMG_LoadSizedSVG_RW(file, kIconSize, kIconSize)) {
        SDL_SetWindowIcon(window_.get(), icon);
        SDL_FreeSurface(icon);
    }
    SDL_RWclose(file);
}

// A maximized or full-screen window is left alone. The size asked for is remembered in
// `settledSize_`, so once the window has it, the next call returns at once and does not answer its
// own change.
void SdlWindow::RestoreShape() {
    const Vec2Int size = Size();
    if (size == settledSize_ || SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN))
        return;

    // The side that the player moved further decides.
    const Vec2 change = glm::abs(Vec2(size) / Vec2(settledSize_) - 1.0f);
    const int side = change.x > change.y ? 0 : 1;
    // From 522 × 928, a drag to 800 × 940 changes the width by 53% and the height by 1%. The width
    // decides, and the result is 800 × 1422.
    settledSize_ = Scaled(shape_, static_cast<float>(size[side]) / static_cast<float>(shape_[side]));

    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window_.get()), &desktop) == 0) {
        // On a desktop of 1920 × 1040 that result is too tall and shrinks to 585 × 1040. Where the
        // player has already made the window larger than the desktop, its present size is the
        // limit instead.
        settledSize_ = LargestPictureIn(glm::min(settledSize_, glm::max(size, Vec2Int(desktop.w, desktop.h))));
    }
    SDL_SetWindowSize(window_.get(), settledSize_.x, settledSize_.y);
}

void SdlWindow::Describe(DeviceFacts& facts) const {
    facts.screenSize = LargestPictureIn(SizeInPixels());
    const int display = SDL_GetWindowDisplayIndex(window_.get());
    // A value that SDL cannot give, or gives as zero, leaves the fact as it was.
    if (float dpi = 0; SDL_GetDisplayDPI(display, nullptr, &dpi, nullptr) == 0 && dpi > 0) facts.dpi = dpi;
    if (SDL_DisplayMode mode; SDL_GetDesktopDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
        facts.refreshRate = mode.refresh_rate;
    }
}

Vec2 SdlWindow::ScreenPoint(int x, int y) const {
    const Vec2Int pixels = SizeInPixels();
    const Vec2Int picture = LargestPictureIn(pixels);
    // Takes the middle of the mouse's unit, scales it to pixels and subtracts the left and top
    // margins; y is then turned to count upwards. In a 500 × 400 window of 1000 × 800 pixels with
    // a 450 × 800 picture, (250, 0) becomes (501 − 275, 800 − 1) = (226, 799). Points in the
    // margins fall outside the picture's range.
    const Vec2 point = (Vec2(x, y) + 0.5f) * Vec2(pixels) / Vec2(Size()) - Vec2((pixels - picture) / 2);
    return {point.x, static_cast<float>(picture.y) - point.y};
}

Vec2Int SdlWindow::Size() const {
    Vec2Int size;
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    // At least 1, because other methods divide by this size.
    return glm::max(size, 1);
}

Vec2Int SdlWindow::SizeInPixels() const {
    Vec2Int size;
    SDL_GetWindowSizeInPixels(window_.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

Vec2Int SdlWindow::LargestPictureIn(Vec2Int room) const {
    // The tighter side sets the scale. For a shape of 522 × 928, a room of 801 × 1423 gives 800 ×
    // 1423; only one column is left over, so the whole room is used.
    const Vec2 factors = Vec2(room) / Vec2(shape_);
    const Vec2Int picture = Scaled(shape_, std::min(factors.x, factors.y));
    // Rounding must not leave a bar of one pixel.
    return glm::all(glm::lessThanEqual(room - picture, Vec2Int(1))) ? room : picture;
}

}  // namespace Platform
