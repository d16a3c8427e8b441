#pragma once

#include <string>
#include <string_view>

namespace Engine::Utf8 {

/// Removes the first character of a text that is not empty. A broken sequence gives U+FFFD.
char32_t TakeCharacter(std::string_view& text);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

}  // namespace Engine::Utf8
