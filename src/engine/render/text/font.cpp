#include "engine/render/text/font.h"

#include "engine/device/device.h"
#include "engine/scene/assets.h"

namespace Engine {

Font& Font::Default() { return PerRun<Font>(); }

Font::Font() {
    constexpr std::string_view kFile = "fonts/Dosis-ExtraBold.otf";
    const std::optional<std::filesystem::path> path = Assets::Find(kFile);
    if (!path) throw DataError(fmt::format("the asset {} is missing", kFile));
    face_ = Device::Current().GetRasterizer().OpenTypeface(*path);
}

float Font::Advance(char32_t character, char32_t next) {
    if (character == U'\n' || character == U'\r') return 0;
    if (IsBlank(character)) character = U' ';
    if (IsBlank(character) || IsBlank(next)) next = 0;

    const auto [entry, isNew] = advances_.try_emplace(std::uint64_t{character} << 32 | next);
    if (isNew) entry->second = face_->Advance(character) + (next ? face_->Kerning(character, next) : 0);
    return entry->second;
}

}  // namespace Engine
