/*
 * Opens a typeface once per run and remembers its advances, so that everyone who names the same
 * file shares one Font and its measures.
 */
#include "engine/render/text/font.h"

#include "engine/device/device.h"
#include "engine/scene/assets.h"

namespace Engine {

Font& Font::Named(std::string_view file) {
    constexpr std::string_view kDefaultFile = "Dosis-ExtraBold.otf";
    if (file.empty()) file = kDefaultFile;

    // A map keeps its entries in place, so references handed out earlier survive later additions.
    auto& fonts = PerRun<std::map<std::string, Font, std::less<>>>();
    if (const auto found = fonts.find(file); found != fonts.end()) return found->second;
    // The count is taken before the insertion, so ids run 0, 1, 2.
    return fonts.try_emplace(std::string(file), file, Count(fonts)).first->second;
}

Font::Font(std::string_view file, int id) : id_(id) {
    const std::string asset = fmt::format("fonts/{}", file);
    const std::optional<std::filesystem::path> path = Assets::Find(asset);
    if (!path) throw DataError(fmt::format("the asset {} is missing", asset));
    face_ = Device::Current().GetRasterizer().OpenTypeface(*path);
}

float Font::Advance(char32_t character, char32_t next) {
    if (character == U'\n' || character == U'\r') return 0;
    if (IsBlank(character)) character = U' ';
    // Kerning applies only between two inked characters; a blank neighbour counts like the end of
    // the text, so those cases share one entry.
    if (IsBlank(character) || IsBlank(next)) next = 0;

    const auto [entry, isNew] = advances_.try_emplace(std::uint64_t{character} << 32 | next);
    if (isNew) entry->second = face_->Advance(character) + (next ? face_->Kerning(character, next) : 0);
    return entry->second;
}

}  // namespace Engine
