#pragma once

#include <string_view>

#include "engine/reflect/describe.h"

namespace Engine {

ENGINE_ENUM(Language, Unknown, English, Arabic, Chinese, Dutch, French, German, Hindi, Indonesian, Italian, Japanese,
            Korean, Polish, Portuguese, Russian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese);

/// From a code such as "de" or "pt_BR".
Language LanguageOfCode(std::string_view code);

}  // namespace Engine
