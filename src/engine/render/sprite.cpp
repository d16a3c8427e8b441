/*
 * Turns names into sprites, each backed by shared data on a texture and an area of it. A plain
 * name loads an SVG file, whose root tag gives the size, pivot and slice borders; a name with an
 * `@` cuts an area out of another picture. Results are kept by name for the run, so a repeated
 * name gets the same data without reading the file again.
 */
#include "engine/render/sprite.h"

#include "engine/render/texture.h"
#include "engine/scene/assets.h"

namespace Engine {

ENGINE_REGISTER(Sprite);

namespace {

struct LoadedSprites {
    std::map<std::string, Sprite, std::less<>> byName;
};

/// Empty when the tag has no such attribute.
std::string_view Attribute(std::string_view tag, std::string_view name) {
    // The leading space keeps `width` from matching inside `stroke-width`.
    const std::string opening = fmt::format(" {}=\"", name);
    const std::size_t start = tag.find(opening);
    if (start == std::string_view::npos) return {};
    tag.remove_prefix(start + opening.size());
    return tag.substr(0, tag.find('"'));
}

template <std::size_t N>
std::array<float, N> Numbers(std::string_view text, std::string_view sprite) {
    const std::vector<std::string> words = Split(text, ' ');
    std::array<float, N> numbers{};
    for (std::size_t i = 0; i < N; ++i) {
        // A wrong count fails on the first pass, so three words where four are due are refused as
        // a whole.
        const std::optional<float> number = words.size() == N ? ParseFloat(words[i]) : std::nullopt;
        if (!number) throw DataError(fmt::format("picture \"{}\": expected {} number(s), not \"{}\"", sprite, N, text));
        numbers[i] = *number;
    }
    return numbers;
}

}  // namespace

Sprite::Sprite(std::shared_ptr<const Texture> texture) {
    if (!texture) return;
    // Read before the texture is moved from in the next statement.
    const Rect area{Vec2(0), texture->Size()};
    data_ = std::make_shared<Data>(Data{.texture = std::move(texture), .area = area});
}

Sprite Sprite::Parse(std::string_view name) {
    if (name.empty()) return {};
    auto& loaded = PerRun<LoadedSprites>().byName;
    if (const auto found = loaded.find(name); found != loaded.end()) return found->second;

    const std::size_t at = name.find('@');
    // A name such as `sheet@0 0 16 16` splits at its first `@`. A failed load throws before
    // anything is stored, so the next call tries again.
    Data data = at == std::string_view::npos ? Load(name) : LoadPart(name.substr(0, at), name.substr(at + 1));
    data.name = name;
    return loaded[std::string(name)] = Sprite(std::move(data));
}

Sprite::Data Sprite::Load(std::string_view name) {
    const std::string document = Assets::Read(fmt::format("art/{}.svg", name));
    const std::size_t start = document.find("<svg");
    const std::size_t end = document.find('>', start);
    // This one test covers both failures: without `<svg`, the second search starts past the end
    // and finds nothing either.
    if (end == std::string::npos) throw DataError(fmt::format("picture \"{}\" is not an SVG document", name));
    // Attributes may stand on lines of their own, while `Attribute` looks for a space before the
    // name.
    const std::string root = ReplaceAll(document.substr(start, end - start), "\n", " ");

    const Vec2 size(Numbers<1>(Attribute(root, "width"), name)[0], Numbers<1>(Attribute(root, "height"), name)[0]);
    if (!(size.x > 0 && size.y > 0)) throw DataError(fmt::format("picture \"{}\" has no size", name));
    std::string viewBox(Attribute(root, "viewBox"));
    if (viewBox.empty()) viewBox = fmt::format("0 0 {} {}", size.x, size.y);

    Data data{.texture = Texture::FromSvg(size, std::move(viewBox), document.substr(end + 1)), .area = {Vec2(0), size}};
    if (const std::string_view pivot = Attribute(root, "data-pivot"); !pivot.empty()) {
        const auto [x, y] = Numbers<2>(pivot, name);
        data.pivot = {x, y};
    }
    if (const std::string_view slice = Attribute(root, "data-slice"); !slice.empty()) {
        const auto [left, top, right, bottom] = Numbers<4>(slice, name);
        data.slice = {left, top, right, bottom};
    }
    return data;
}

Sprite::Data Sprite::LoadPart(std::string_view sheet, std::string_view area) {
    const auto [x, y, width, height] = Numbers<4>(area, sheet);
    // Going through `Parse` stores the whole sheet too, so further parts of it share one texture.
    const Sprite part = Parse(sheet).Part({{x, y}, {width, height}});
    if (!part) throw DataError(fmt::format("picture \"{}\" has nothing at \"{}\"", sheet, area));
    return *part.data_;
}

// A sprite made by `Part` or from a texture has no name, so its text is empty; `Parse` is what
// sets one.
std::string Sprite::ToText() const { return data_ ? data_->name : std::string(); }

Sprite Sprite::Part(Rect area, Vec2 pivot) const {
    // The area counts from this sprite's own corner and is clipped to it: 32 wide at 48 in a
    // picture 64 wide leaves 16. With nothing left, the result is an empty sprite.
    area = Area().Intersection({Area().min + area.min, area.size});
    if (!(area.size.x > 0 && area.size.y > 0)) return {};
    return Sprite(Data{.texture = data_->texture, .area = area, .pivot = pivot});
}

}  // namespace Engine
