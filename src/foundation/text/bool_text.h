#pragma once

#include <string>

namespace Orvik {

/// How a truth value is spelt in logs and analytics.
inline std::string BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace Orvik
