/*
 * Draws the engine's lists with an SDL renderer, into a window or into a texture off screen.
 * `Submit` draws a list, `Present` finishes it, and `ReadPixels` copies out the area that the last
 * `Submit` set as viewport, so a list has to be submitted first. The engine's colours are
 * premultiplied. Whether the renderer can blend them is found out once, in the constructor, and
 * textures and vertices both follow that answer: mixing the two kinds would give wrong colours.
 */
#include "platform/sdl/sdl_graphics.h"

#include <SDL.h>

#include "platform/sdl/driver_allocations.h"
#include "platform/sdl/sdl_pixels.h"

namespace Platform {
namespace {

using Engine::Bitmap;
using Engine::DrawList;
using Engine::Pixel;
using Engine::Vec2Int;

using TextureHandle = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

SDL_Renderer* StartRenderer(SDL_Window& window, bool waitForDisplay) {
    [[maybe_unused]] const DriverAllocations allocations;
    return SDL_CreateRenderer(&window, -1, waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0);
}

TextureHandle MakeTexture(SDL_Renderer& renderer, SDL_TextureAccess access, Vec2Int size) {
    SDL_Texture* texture = SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, access, size.x, size.y);
    if (!texture) Fail("cannot make a texture");
    return {texture, SDL_DestroyTexture};
}

// The result is source + target × (1 − source alpha), for colour and alpha alike. A source of 128
// with alpha 128 over 255 gives 128 + 127 = 255. A source with alpha 0 is simply added, which is
// how light is drawn.
SDL_BlendMode PremultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

class SdlTexture final : public Engine::GpuTexture {
public:
    SdlTexture(SDL_Renderer& renderer, Vec2Int size, bool premultiplied)
        : texture_(MakeTexture(renderer, SDL_TEXTUREACCESS_STATIC, size)), premultiplied_(premultiplied) {
        SDL_SetTextureScaleMode(Get(), SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(Get(), premultiplied ? PremultipliedBlending() : SDL_BLENDMODE_BLEND);
    }

    SDL_Texture* Get() const { return texture_.get(); }

    void Upload(Vec2Int topLeft, const Bitmap& bitmap) override {
        std::vector<Pixel> straight;
        // `straight` is filled only for a renderer that cannot blend premultiplied colours;
        // otherwise the bitmap's own pixels are handed over without a copy.
        if (!premultiplied_) std::ranges::transform(bitmap.pixels, std::back_inserter(straight), Unpremultiplied);
        const SDL_Rect area{topLeft.x, topLeft.y, bitmap.size.x, bitmap.size.y};
        SDL_UpdateTexture(Get(), &area, (premultiplied_ ? bitmap.pixels : straight).data(), PitchOf(bitmap));
    }

private:
    TextureHandle texture_;
    bool premultiplied_;
};

class WindowGraphics : public Engine::Graphics {
public:
    WindowGraphics(SDL_Window& window, bool waitForDisplay)
        : renderer_(StartRenderer(window, waitForDisplay), SDL_DestroyRenderer) {
        if (!renderer_) Fail("cannot draw");
        // A renderer that does not support the custom blend mode refuses it here, and that refusal
        // selects straight colours from then on.
        premultiplied_ = SDL_SetRenderDrawBlendMode(&Renderer(), PremultipliedBlending()) == 0;
    }

    std::unique_ptr<Engine::GpuTexture> CreateTexture(Vec2Int size) override {
        return std::make_unique<SdlTexture>(Renderer(), size, premultiplied_);
    }

    void Submit(const DrawList& list) override {
        Vec2Int output(0);
        SDL_GetRendererOutputSize(&Renderer(), &output.x, &output.y);
        // Centres the picture in the output: a list 900 wide in an output 1000 wide starts at x =
        // 50. Clearing ignores the viewport, so the margins get the background colour too.
        viewport_ = {(output.x - list.size.x) / 2, (output.y - list.size.y) / 2, list.size.x, list.size.y};
        SDL_RenderSetViewport(&Renderer(), &viewport_);
        SDL_SetRenderDrawColor(&Renderer(), list.background.r, list.background.g, list.background.b, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(&Renderer());

        const std::vector<DrawList::Vertex>& vertices = premultiplied_ ? list.vertices : Straightened(list.vertices);
        constexpr int kStride = sizeof(DrawList::Vertex);
        const int* indices = list.indices.data();
        // All batches index the same vertices, and their indices follow one another in one array:
        // after a batch of 6 the next starts at index 6. The first vertex is looked up inside the
        // loop, so a list without batches may have no vertices.
        for (const DrawList::Batch& batch : list.batches) {
            const DrawList::Vertex& first = vertices.front();
            SDL_RenderGeometryRaw(&Renderer(), static_cast<SdlTexture*>(batch.texture)->Get(), &first.position.x,
                                  kStride, reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x,
                                  kStride, Engine::Count(vertices), indices, batch.indexCount, sizeof(int));
            indices += batch.indexCount;
        }
        // SDL queues drawing commands. Flushing here makes the driver work through them while its
        // allocations are exempt from the leak check, not in some later call.
        [[maybe_unused]] const DriverAllocations allocations;
        SDL_RenderFlush(&Renderer());
    }

    void Present() override { SDL_RenderPresent(&Renderer()); }

    Bitmap ReadPixels() override {
        // The bitmap has the size of the viewport, so the margins around a centred picture are not
        // part of it.
        Bitmap bitmap({viewport_.w, viewport_.h});
        if (SDL_RenderReadPixels(&Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), PitchOf(bitmap))) {
            Fail("cannot read the picture");
        }
        return bitmap;
    }

protected:
    SDL_Renderer& Renderer() const { return *renderer_; }

private:
    /// For SDL's software renderer, which cannot blend premultiplied colours: added light is painted on instead.
    const std::vector<DrawList::Vertex>& Straightened(const std::vector<DrawList::Vertex>& vertices) {
        straight_ = vertices;
        // A vertex (100, 20, 0) with alpha 0 becomes (255, 51, 0) with alpha 100. The copy is a
        // member, so its memory is reused and the returned reference holds until the next call.
        for (DrawList::Vertex& vertex : straight_) vertex.color = Unpremultiplied(vertex.color);
        return straight_;
    }

    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer_;
    bool premultiplied_ = true;
    SDL_Rect viewport_{};
    std::vector<DrawList::Vertex> straight_;
};

/// SDL's video with no display behind it, and the window that a renderer needs.
class UnseenWindow {
public:
    explicit UnseenWindow(Vec2Int size) {
        // The override priority beats a driver named in the environment. The hint is needed only
        // while video starts and is reset right after, so that it does not bind a later start. If
        // video does not start, `window_` stays null and the one check below covers both failures.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (started) window_ = SDL_CreateWindow("", 0, 0, size.x, size.y, SDL_WINDOW_HIDDEN);
        if (!window_) Fail("cannot draw off screen");
    }
    UnseenWindow(const UnseenWindow&) = delete;
    UnseenWindow& operator=(const UnseenWindow&) = delete;
    ~UnseenWindow() {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

protected:
    SDL_Window& Window() const { return *window_; }

private:
    SDL_Window* window_ = nullptr;
};

/// Draws into a texture, which can follow the size of the screen where that window cannot.
class OffscreenGraphics final : private UnseenWindow, public WindowGraphics {
public:
    // The order of the base classes matters: video and window exist before the renderer is made,
    // and go after it. The target texture belongs to this class and so goes before the renderer.
    // Nothing is shown, so there is no display to wait for.
    explicit OffscreenGraphics(Vec2Int size) : UnseenWindow(size), WindowGraphics(Window(), false) {}

    void Submit(const DrawList& list) override {
        // While a target is set the renderer's output size is the target's, so
        // `WindowGraphics::Submit` finds no margins and the picture fills the texture. A list of
        // another size needs a new target.
        if (!target_ || list.size != size_) {
            size_ = list.size;
            target_ = MakeTexture(Renderer(), SDL_TEXTUREACCESS_TARGET, size_);
            SDL_SetRenderTarget(&Renderer(), target_.get());
        }
        WindowGraphics::Submit(list);
    }

    /// Reading a pixel back waits until the picture has really been drawn.
    void Present() override {
        const SDL_Rect corner{0, 0, 1, 1};
        Pixel pixel;
        SDL_RenderReadPixels(&Renderer(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    }

private:
    TextureHandle target_{nullptr, SDL_DestroyTexture};
    Vec2Int size_{0};
};

}  // namespace

std::unique_ptr<Engine::Graphics> MakeWindowGraphics(SDL_Window& window, bool waitForDisplay) {
    return std::make_unique<WindowGraphics>(window, waitForDisplay);
}

std::unique_ptr<Engine::Graphics> MakeOffscreenGraphics(Vec2Int size) {
    return std::make_unique<OffscreenGraphics>(size);
}

}  // namespace Platform
